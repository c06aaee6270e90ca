#!/usr/bin/python3
"""The effects in the browser, seen through a recording of the page's Web Audio: no audio at all while the
effects are off, none before the player's first key or click, each effect the samples of its file at the
audio's own rate, the newest cutting off the one playing, and the audio at rest after the last effect
outside a run."""
import math
import os
import wave

import browser

# The page's audio as it goes: window.audio.contexts, .buffers and .sources as made, and .events in order,
# each {what, ...}: create (with its rate and whether the player's action was on), resume, suspend, the
# context's new states (running, suspended), and start, stop and ended of the sources (with the index of
# the source, and for a start the index of its buffer). window.audio.fetched counts the effects' files
# fetched. With window.audioRate set first, every context runs at that rate, as on a device at that rate.
WATCH_AUDIO = """
(() => {
    const audio = window.audio = { contexts: [], buffers: [], sources: [], events: [], fetched: 0 };
    const note = (what, more) => audio.events.push(Object.assign({ what }, more));
    const Native = window.AudioContext;
    window.AudioContext = class extends Native {
        constructor(options) {
            super(window.audioRate ? Object.assign({}, options, { sampleRate: window.audioRate }) : options);
            audio.contexts.push(this);
            note('create', { rate: this.sampleRate, activated: navigator.userActivation.isActive });
            this.addEventListener('statechange', () => note(this.state));
        }
        resume() {
            note('resume');
            return super.resume();
        }
        suspend() {
            note('suspend');
            return super.suspend();
        }
        createBuffer(...rest) {
            const buffer = super.createBuffer(...rest);
            audio.buffers.push(buffer);
            return buffer;
        }
        createBufferSource() {
            const source = super.createBufferSource();
            const index = audio.sources.push(source) - 1;
            const start = source.start;
            const stop = source.stop;
            source.start = function (...rest) {
                note('start', { source: index, buffer: audio.buffers.indexOf(this.buffer) });
                return start.apply(this, rest);
            };
            source.stop = function (...rest) {
                note('stop', { source: index });
                return stop.apply(this, rest);
            };
            source.addEventListener('ended', () => note('ended', { source: index }));
            return source;
        }
    };
    const arrayBuffer = Response.prototype.arrayBuffer;
    Response.prototype.arrayBuffer = function () {
        const effect = this.url.endsWith('.wav');
        return arrayBuffer.call(this).then((bytes) => {
            audio.fetched += effect ? 1 : 0;
            return bytes;
        });
    };
})();
"""


def effect_samples(name):
    """The samples of one of the site's effect files, and its rate."""
    with wave.open(os.path.join(browser.SITE, 'sound', name + '.wav')) as effect:
        if effect.getnchannels() != 1 or effect.getsampwidth() != 2:
            raise ValueError('the effects are 16-bit mono')
        frames = effect.readframes(effect.getnframes())
        return [int.from_bytes(frames[i:i + 2], 'little', signed=True) for i in range(0, len(frames), 2)], \
            effect.getframerate()


def likeness(samples, rate, heard, heard_rate):
    """How alike two sounds at two rates are: the correlation of the second with the first brought to its
    rate along straight lines (1 for the same sound)."""
    step = rate / heard_rate
    brought = []
    for i in range(len(heard)):
        position = min(i * step, len(samples) - 1)
        before = int(position)
        after = min(before + 1, len(samples) - 1)
        brought.append(samples[before] + (samples[after] - samples[before]) * (position - before))
    products = sum(a * b for a, b in zip(brought, heard))
    return products / math.sqrt(sum(a * a for a in brought) * sum(b * b for b in heard))


class Sound(browser.BrowserTest):
    def open(self, stored='', rate=None):
        page = self.page
        if rate is not None:
            page.before_load('window.audioRate = %d;' % rate)
        page.before_load(WATCH_AUDIO)
        page.before_load(browser.WATCH_STATUS)
        if stored:
            page.store(stored)
        page.open()
        page.wait_for(lambda: page.js('return window.audio.fetched;') == 4, 'the effects to arrive')
        # The game takes each file in a step of its own after it arrived.
        page.driver.execute_async_script('setTimeout(arguments[arguments.length - 1], 0);')

    def events(self, what=None):
        events = self.page.js('return window.audio.events;')
        return [event for event in events if what is None or event['what'] == what]

    def buffer(self, index):
        """A buffer's samples as the game handed them over, and its rate."""
        return self.page.js("""
            const buffer = window.audio.buffers[arguments[0]];
            return [Array.from(buffer.getChannelData(0), (value) => Math.round(value * 32768)), buffer.sampleRate];
        """, index)

    def context_state(self):
        return self.page.js('return window.audio.contexts[0].state;')

    def test_no_audio_at_all_while_the_effects_are_off(self):
        page = self.page
        self.open('[system]\nsound=0\nspeed=30\n')
        page.click(*page.canvas_point(150, 150))
        page.key('ArrowLeft')
        page.wait_for(lambda: page.status().startswith('Gameover.'), 'the run to end', timeout=30)
        page.key('Space')
        self.assertEqual(page.js('return window.audio.contexts.length;'), 0)
        # Switched on in the options, the next key starts the audio, and a run sounds.
        page.key('F4')
        page.click_element('Sound_ChkBox')
        page.click_element('Ok_Button')
        page.key('ArrowLeft')
        self.assertEqual([event['what'] for event in self.events('create')], ['create'])
        page.wait_for(lambda: self.events('start'), 'an effect')

    def check_first_gesture(self, gesture):
        page = self.page
        self.open()
        self.assertEqual(page.js('return window.audio.contexts.length;'), 0, 'no audio before the player acts')
        gesture()
        self.assertEqual(page.status(), 'Ready.')
        created = self.events('create')
        self.assertEqual(len(created), 1)
        self.assertTrue(created[0]['activated'], 'made in the player\'s action')
        page.wait_for(lambda: self.context_state() == 'running', 'the audio to run')
        # Leaving the title plays its effect, at the audio's own rate.
        started = self.events('start')
        self.assertEqual(len(started), 1)
        heard, heard_rate = self.buffer(started[0]['buffer'])
        samples, rate = effect_samples('title')
        self.assertEqual(heard_rate, created[0]['rate'])
        self.assertEqual(len(heard), round(len(samples) * heard_rate / rate))
        self.assertGreater(likeness(samples, rate, heard, heard_rate), 0.95)
        for other in ('target', 'next', 'gameover'):
            self.assertLess(likeness(*effect_samples(other), heard, heard_rate), 0.5, other)
        # Played out on a ready board, the audio rests.
        page.wait_for(lambda: self.context_state() == 'suspended', 'the audio to rest', timeout=20)
        whats = [event['what'] for event in self.events()]
        self.assertLess(whats.index('ended'), whats.index('suspend'))

    def test_the_first_key_starts_the_audio(self):
        self.check_first_gesture(lambda: self.page.key('Space'))

    def test_the_first_click_starts_the_audio(self):
        self.check_first_gesture(lambda: self.page.click(*self.page.canvas_point(150, 150)))

    def test_a_run_sounds_each_effect_the_newest_first(self):
        page = self.page
        # At the files' own rate the samples are handed over as they stand. A fast run hits its first target
        # while the title's effect still plays.
        self.open('[system]\nspeed=10\n', rate=48000)
        page.key('Space')
        page.key('ArrowLeft')
        page.wait_for(lambda: page.status().startswith('Gameover.'), 'the run to end', timeout=30)
        page.wait_for(lambda: self.context_state() == 'suspended', 'the audio to rest', timeout=20)
        events = self.events()
        starts = [event for event in events if event['what'] == 'start']
        played = [self.buffer(start['buffer']) for start in starts]
        self.assertTrue(all(rate == 48000 for _, rate in played))
        self.assertEqual(played[0][0], effect_samples('title')[0])
        self.assertEqual(played[1][0], effect_samples('target')[0])
        self.assertEqual(played[-1][0], effect_samples('gameover')[0])
        status = [text for text, _ in page.js('return window.statusLog;')]
        hits = sum(1 for text in status if text.startswith('Score : '))
        self.assertEqual(len(starts), 1 + hits + 1, 'the title, each hit, the end')
        # Each effect starts alone: the one before had ended or was stopped first, the title among them.
        for at, event in enumerate(events):
            if event['what'] == 'start' and event['source'] > 0:
                before = {e['source'] for e in events[:at] if e['what'] in ('stop', 'ended')}
                self.assertTrue(set(range(event['source'])) <= before, 'two effects at once')
        whats = [(event['what'], event.get('source')) for event in events]
        self.assertLess(whats.index(('stop', 0)), whats.index(('start', 1)), 'the hit cut off the title')
        # The audio ran from the title's effect to the end's, and rested only after it.
        suspends = [at for at, event in enumerate(events) if event['what'] == 'suspend']
        self.assertEqual(len(suspends), 1)
        self.assertLess(whats.index(('ended', len(starts) - 1)), suspends[0])


if __name__ == '__main__':
    browser.main()
