// The page around the game: the canvas, the menus, the dialogs, the audio and the storage, and the browser's
// events handed on to the game (web/main.cpp). The game decides everything; the page shows what it is told
// and tells the game what the player did.
'use strict';

(() => {
    // The languages the site has texts and help pages for, from the build.
    const Languages = '@VORNIDEL_LANGUAGE_LIST@'.split(',').filter(Boolean);
    // The one key the settings' text is kept under.
    const StorageKey = 'vornidel.settings';
    const ClientWidth = 304;
    const ClientHeight = 332;
    const StatusTop = 296;
    // The room kept around the window, in CSS pixels.
    const Margin = 8;
    // The short-cuts of the menus, as the design gives them.
    const Shortcuts = { F1: 4, F2: 1, F4: 2 };
    // Keys whose default (scrolling the page) the game's use replaces.
    const GameKeys = new Set(['ArrowLeft', 'ArrowUp', 'ArrowRight', 'ArrowDown', 'Space', 'Enter', 'NumpadEnter']);
    // The message boxes' flags.
    const MB_OKCANCEL = 0x01;
    const MB_ICONQUESTION = 0x20;
    const MB_ICONWARNING = 0x30;

    const $ = (id) => document.getElementById(id);
    // A text whose first letter is of a script written right to left, as Qt decides a text's direction.
    const RightToLeftText = /^[^\p{L}]*[\p{Script=Arabic}\p{Script=Hebrew}\p{Script=Syriac}\p{Script=Thaana}]/u;
    const canvas = $('Playfield');
    let context = canvas.getContext('2d');
    let game = null;
    let texts = {};
    let scale = 1;
    let status = { text: '', colour: '#ffffff' };
    // A press that closed a menu, which the game does not see.
    let blockedPress = false;

    // The first of the player's languages the site speaks, as the desktop chooses: a language the site has
    // in the player's country, then the language itself, then its usual country where that writes it in the
    // same script (pt gives pt_BR, zh-TW not zh_CN). English, or none of these, gives the game's own words.
    // Of the site's languages only these two come with a country; reading the tags by hand spares the
    // first frame the browser's locale data (Intl.Locale's maximize takes 10 ms on a first visit).
    const Usual = { pt: { region: 'BR', script: 'latn' }, zh: { region: 'CN', script: 'hans' } };
    // Chinese in Taiwan, Hong Kong and Macao is written in traditional characters unless the tag says.
    const TraditionalRegions = ['TW', 'HK', 'MO'];

    function chooseLanguage() {
        const asked = new URLSearchParams(location.search).get('lang');
        const wanted = asked !== null ? [asked] : (navigator.languages || [navigator.language || 'en']);
        for (const tag of wanted) {
            const [first, ...rest] = String(tag).split(/[-_]/);
            const language = first.toLowerCase();
            if (!/^[a-z]{2,3}$/.test(language)) {
                continue;
            }
            if (language === 'en') {
                return '';
            }
            const script = (rest.find((part) => /^[A-Za-z]{4}$/.test(part)) || '').toLowerCase();
            const region = (rest.find((part) => /^([A-Za-z]{2}|[0-9]{3})$/.test(part)) || '').toUpperCase();
            const usual = Usual[language];
            const written = script || (language === 'zh' && TraditionalRegions.includes(region) ? 'hant'
                                                                                               : usual && usual.script);
            const candidates = [language + '_' + (region || (usual ? usual.region : '')), language];
            if (usual && written === usual.script) {
                candidates.push(language + '_' + usual.region);
            }
            const found = candidates.find((name) => Languages.includes(name));
            if (found) {
                return found;
            }
        }
        return '';
    }

    // The whole number of device pixels per design pixel: the largest at which the window with its menu
    // bar fits the viewport, so a phone, a tablet or a small window shows the whole playfield, crisp; at
    // least 1.
    function deviceScale() {
        const ratio = window.devicePixelRatio || 1;
        const frame = $('window');
        const chrome = { width: frame.offsetWidth - canvas.offsetWidth, height: frame.offsetHeight - canvas.offsetHeight };
        const room = {
            width: document.documentElement.clientWidth - chrome.width - 2 * Margin,
            height: window.innerHeight - chrome.height - 2 * Margin,
        };
        const fits = Math.floor(Math.min(room.width * ratio / ClientWidth, room.height * ratio / ClientHeight));
        return Math.max(1, fits);
    }

    // Labels: "&" marks the access key, underlined; "&&" is an "&".
    function accessKeyOf(label) {
        const match = /&([^&])/.exec(label.replace(/&&/g, ''));
        return match ? match[1].toLowerCase() : '';
    }

    function labelNodes(label) {
        const nodes = [];
        let plain = '';
        for (let i = 0; i < label.length; ++i) {
            if (label[i] === '&' && i + 1 < label.length) {
                ++i;
                if (label[i] !== '&') {
                    if (plain) {
                        nodes.push(document.createTextNode(plain));
                        plain = '';
                    }
                    const key = document.createElement('u');
                    key.textContent = label[i];
                    nodes.push(key);
                    continue;
                }
            }
            plain += label[i];
        }
        if (plain) {
            nodes.push(document.createTextNode(plain));
        }
        return nodes;
    }

    function setLabel(id, label) {
        const element = $(id);
        if (!element) {
            return;
        }
        const place = element.querySelector('[data-caption]') || element;
        place.replaceChildren(...labelNodes(label));
        element.dataset.accessKey = accessKeyOf(label);
        if (element.dataset.shortcut) {
            const caption = document.createElement('span');
            caption.replaceChildren(...labelNodes(label));
            const shortcut = document.createElement('span');
            shortcut.className = 'shortcut';
            shortcut.textContent = element.dataset.shortcut;
            element.replaceChildren(caption, shortcut);
            element.setAttribute('aria-keyshortcuts', element.dataset.shortcut);
        }
    }

    // Whether a key press names an access key: by the character typed, or by the key's place where that is
    // a letter's (so Alt+G opens the Game menu with a Russian layout too).
    function namesAccessKey(event, accessKey) {
        const place = /^Key([A-Z])$/.exec(event.code);
        return accessKey !== '' && (event.key.toLowerCase() === accessKey || (place && place[1].toLowerCase() === accessKey));
    }

    // Text with the game's line breaks ("\r\n") as lines.
    function showLines(element, text) {
        const lines = text.split(/\r\n|\n|\r/);
        element.replaceChildren();
        lines.forEach((line, i) => {
            if (i > 0) {
                element.appendChild(document.createElement('br'));
            }
            element.appendChild(document.createTextNode(line));
        });
    }

    // The canvas.

    function canvasScale(newScale) {
        scale = newScale;
        if (canvas.width !== ClientWidth * scale || canvas.height !== ClientHeight * scale) {
            canvas.width = ClientWidth * scale;
            canvas.height = ClientHeight * scale;
            context = canvas.getContext('2d');
        }
        // One canvas pixel on one device pixel, never resampled.
        const ratio = window.devicePixelRatio || 1;
        canvas.style.width = (ClientWidth * scale / ratio) + 'px';
        canvas.style.height = (ClientHeight * scale / ratio) + 'px';
    }

    function copyRect(heap, pixels, rectScale, x, y, width, height) {
        const full = new ImageData(new Uint8ClampedArray(heap.buffer, pixels, ClientWidth * ClientHeight * 4 *
                                                         rectScale * rectScale),
                                   ClientWidth * rectScale, ClientHeight * rectScale);
        context.putImageData(full, 0, 0, x * rectScale, y * rectScale, width * rectScale, height * rectScale);
        if (y + height > StatusTop) {
            drawStatusText();
        }
    }

    function showStatus(text, colour) {
        status = { text, colour: '#' + colour.toString(16).padStart(6, '0') };
        $('Status').textContent = text;
    }

    // The strip's text over the strip's pixels, centred as the design centres it: measured in design pixels,
    // drawn at the screen's own resolution.
    function drawStatusText() {
        const s = scale;
        context.save();
        context.beginPath();
        context.rect(0, StatusTop * s, ClientWidth * s, (ClientHeight - StatusTop) * s);
        context.clip();
        context.font = (16 * s) + 'px Arial, "Liberation Sans", sans-serif';
        context.fontKerning = 'none';
        context.textBaseline = 'alphabetic';
        // A line in a language written right to left reads from its right end; its place stays.
        context.direction = RightToLeftText.test(status.text) ? 'rtl' : 'ltr';
        context.textAlign = 'left';
        const metrics = context.measureText(status.text);
        const width = Math.round(metrics.width / s);
        const ascent = Math.round(metrics.fontBoundingBoxAscent / s);
        const height = ascent + Math.round(metrics.fontBoundingBoxDescent / s);
        // Truncating divisions: a text too wide or too high starts left of or above the strip.
        const x = Math.trunc((ClientWidth - width) / 2);
        const y = StatusTop + Math.trunc((ClientHeight - StatusTop - height) / 2);
        context.fillStyle = status.colour;
        context.fillText(status.text, x * s, (y + ascent) * s);
        context.restore();
    }

    // A rotation, a resized window or another density (a zoom, another screen) fits the playfield again.
    function refit() {
        canvasScale(scale);
        game._vornidel_rescale(deviceScale());
    }

    function watchDensity() {
        const query = window.matchMedia('(resolution: ' + (window.devicePixelRatio || 1) + 'dppx)');
        query.addEventListener('change', () => {
            refit();
            watchDensity();
        }, { once: true });
    }

    // The identity: the title, the playfield's name and the icon.

    // What can wait until the first frame is out: the effects' files, the icon's encoding.
    // One frame asked for however many wait; once it is out, work waits no more.
    let waitingForFrame = null;
    let firstFrameOut = false;
    function afterFirstFrame(work) {
        if (firstFrameOut) {
            setTimeout(work, 0);
            return;
        }
        if (!waitingForFrame) {
            waitingForFrame = [];
            requestAnimationFrame(() => setTimeout(() => {
                firstFrameOut = true;
                waitingForFrame.forEach((task) => task());
            }, 0));
        }
        waitingForFrame.push(work);
    }

    function setIdentity(title, playfieldName, icon, size) {
        document.title = title;
        canvas.setAttribute('aria-label', playfieldName);
        const image = new ImageData(new Uint8ClampedArray(icon.buffer), size, size);
        const about = $('MessageImage');
        about.width = size;
        about.height = size;
        about.getContext('2d').putImageData(image, 0, 0);
        afterFirstFrame(() => { $('icon').href = about.toDataURL('image/png'); });
    }

    // A language written right to left mirrors the menus and the dialogs, as the desktop does; never the
    // canvas, whose board and strip are the same picture in every language.
    function setDirection(rightToLeft) {
        for (const id of ['MainMenu', 'PopupMenu', 'Notice', 'OptionDialog', 'AboutDialog', 'MessageBox']) {
            $(id).dir = rightToLeft ? 'rtl' : 'ltr';
        }
    }

    function notice(text) {
        const element = $('Notice');
        element.textContent = text;
        element.hidden = false;
    }

    // Files and storage.

    function fetchFile(tag, path) {
        afterFirstFrame(() => fetch(path).then((response) => response.ok ? response.arrayBuffer() : null).catch(() => null)
            .then((buffer) => {
                if (!buffer || buffer.byteLength === 0) {
                    game._vornidel_file(tag, 0, 0);
                    return;
                }
                const bytes = new Uint8Array(buffer);
                const pointer = game._malloc(bytes.length);
                game.HEAPU8.set(bytes, pointer);
                game._vornidel_file(tag, pointer, bytes.length);
            }));
    }

    function storageRead() {
        try {
            const text = window.localStorage.getItem(StorageKey);
            return text === null ? '' : text;
        } catch (error) {
            return null;
        }
    }

    function storageWrite(text) {
        try {
            window.localStorage.setItem(StorageKey, text);
            return true;
        } catch (error) {
            return false;
        }
    }

    // Sound: no audio at all while the effects are off; started by the player's first key or click, as
    // browsers allow, and resting whenever no effect plays and no run is on.
    const audio = { context: null, enabled: false, keep: false, buffers: [], playing: null };

    function audioEnable(on) {
        audio.enabled = on;
    }

    function startAudio() {
        if (!audio.enabled) {
            return;
        }
        if (!audio.context) {
            audio.context = new AudioContext();
            game._vornidel_audio_ready(audio.context.sampleRate);
        }
        if (audio.context.state === 'suspended') {
            audio.context.resume();
        }
    }

    function audioRest() {
        if (audio.context && !audio.keep && !audio.playing && audio.context.state === 'running') {
            audio.context.suspend();
        }
    }

    function audioKeep(on) {
        audio.keep = on;
        if (!on) {
            // After the game's step: the run's end starts its effect in the same step, and would find the
            // audio suspended and wait for it to resume.
            queueMicrotask(audioRest);
        } else if (audio.context && audio.context.state === 'suspended') {
            audio.context.resume();
        }
    }

    function audioEffect(index, samples, rate) {
        if (!samples || !audio.context) {
            audio.buffers[index] = null;
            return;
        }
        const buffer = audio.context.createBuffer(1, samples.length, rate);
        const channel = buffer.getChannelData(0);
        for (let i = 0; i < samples.length; ++i) {
            channel[i] = samples[i] / 32768;
        }
        audio.buffers[index] = buffer;
    }

    function audioPlay(index) {
        if (audio.playing) {
            const cut = audio.playing;
            audio.playing = null;
            cut.onended = null;
            cut.stop();
        }
        const buffer = audio.buffers[index];
        if (!buffer || !audio.context) {
            audioRest();
            return;
        }
        if (audio.context.state === 'suspended') {
            audio.context.resume();
        }
        const source = audio.context.createBufferSource();
        source.buffer = buffer;
        source.connect(audio.context.destination);
        source.onended = () => {
            if (audio.playing === source) {
                audio.playing = null;
                audioRest();
            }
        };
        source.start();
        audio.playing = source;
    }

    // Help.

    function helpAddress(language) {
        const page = language && Languages.includes(language) ? 'help/' + language + '/index.html' : 'help/index.html';
        return new URL(page, document.baseURI).href;
    }

    function openAddress(address) {
        const opened = window.open(address, '_blank');
        if (!opened) {
            return false;
        }
        try {
            opened.opener = null;
        } catch (error) {
            // A tab of another origin keeps its own.
        }
        return true;
    }

    // The menus: the menu bar's two menus and the pop-up, opened by a click, by Alt with an access key, or
    // the pop-up by a right click; inside, the arrows move, Enter or an item's letter chooses, Esc closes.

    const menuBar = [$('MainMenu_Game'), $('MainMenu_Help')];
    let openMenu = null; // { menu, opener }

    function menuItems(menu) {
        return [...menu.querySelectorAll('[role="menuitem"]')];
    }

    function showMenu(menu, opener, focusFirst) {
        closeMenu(false);
        menu.hidden = false;
        if (opener) {
            opener.setAttribute('aria-expanded', 'true');
        }
        openMenu = { menu, opener };
        const first = menuItems(menu)[0];
        if (focusFirst || !opener) {
            first.focus();
        }
    }

    function closeMenu(returnFocus) {
        if (!openMenu) {
            return;
        }
        const { menu, opener } = openMenu;
        openMenu = null;
        menu.hidden = true;
        if (opener) {
            opener.setAttribute('aria-expanded', 'false');
            if (returnFocus) {
                opener.focus();
            }
        }
    }

    function choose(item) {
        const number = Number(item.dataset.item);
        closeMenu(false);
        canvas.focus({ preventScroll: true });
        startAudio();
        game._vornidel_menu(number);
    }

    function barMenu(opener) {
        return $(opener.getAttribute('aria-controls'));
    }

    function menuKey(event) {
        const { menu, opener } = openMenu;
        const items = menuItems(menu);
        const at = items.indexOf(document.activeElement);
        if (event.key === 'Escape') {
            closeMenu(true);
        } else if (event.key === 'ArrowDown' || event.key === 'ArrowUp') {
            const step = event.key === 'ArrowDown' ? 1 : -1;
            items[(at + step + items.length) % items.length].focus();
        } else if ((event.key === 'ArrowLeft' || event.key === 'ArrowRight') && opener) {
            const next = menuBar[(menuBar.indexOf(opener) + (event.key === 'ArrowRight' ? 1 : menuBar.length - 1)) %
                                 menuBar.length];
            showMenu(barMenu(next), next, true);
        } else if (event.key === 'Enter' || event.key === ' ') {
            if (at >= 0) {
                choose(items[at]);
            }
        } else if (event.key === 'Tab') {
            closeMenu(false);
        } else if (Shortcuts[event.code] !== undefined) {
            // Taken from the browser (F1 would open its help) while the menu is open, and no item's letter.
        } else {
            const item = items.find((candidate) => namesAccessKey(event, candidate.dataset.accessKey));
            if (!item || event.ctrlKey || event.metaKey) {
                return;
            }
            choose(item);
        }
        event.preventDefault();
    }

    function setUpMenus() {
        for (const opener of menuBar) {
            opener.addEventListener('mousedown', (event) => {
                event.preventDefault();
                if (openMenu && openMenu.opener === opener) {
                    closeMenu(false);
                } else {
                    showMenu(barMenu(opener), opener, false);
                    opener.focus();
                }
            });
            opener.addEventListener('mouseenter', () => {
                if (openMenu && openMenu.opener && openMenu.opener !== opener) {
                    showMenu(barMenu(opener), opener, false);
                    opener.focus();
                }
            });
            opener.addEventListener('keydown', (event) => {
                if (openMenu) {
                    return;
                }
                if (event.key === 'Enter' || event.key === ' ' || event.key === 'ArrowDown') {
                    event.preventDefault();
                    event.stopPropagation();
                    showMenu(barMenu(opener), opener, true);
                } else if (event.key === 'Escape') {
                    // The second Esc leaves the menu bar: the game has the keys again.
                    event.stopPropagation();
                    canvas.focus({ preventScroll: true });
                }
            });
        }
        for (const item of document.querySelectorAll('.menu [role="menuitem"]')) {
            item.addEventListener('click', () => choose(item));
            item.addEventListener('mouseenter', () => item.focus());
        }
        // A press anywhere else closes an open menu, and is not taken by the game.
        document.addEventListener('mousedown', (event) => {
            if (openMenu && !openMenu.menu.contains(event.target) && !menuBar.includes(event.target.closest?.('button'))) {
                closeMenu(false);
                event.stopPropagation();
                event.preventDefault();
                blockedPress = true;
            }
        }, true);
    }

    // The dialogs: modal, the focus kept inside, Enter for the focused button or OK, Esc and the close box
    // for Cancel, and the options' access keys as on the desktop.

    let openDialog = null;

    function focusables(dialog) {
        return [...dialog.querySelectorAll('button:not(.close), input:not(:disabled)')].filter((element) =>
            !element.hidden && element.offsetParent !== null);
    }

    function showDialog(dialog, first) {
        openDialog = dialog;
        closeMenu(false);
        dialog.showModal();
        if (dialog.id === 'OptionDialog') {
            roomForTheWords();
        }
        first.focus();
    }

    // Where a language's words need more room than the design's English, the buttons and the speed's row
    // take it as the desktop's dialog places them (the game's PlaceOptionControls).
    function roomForTheWords() {
        // The design's unit as laid out now: the client area is 432 of them wide, whatever --u resolves to.
        const unit = $('Ok_Button').closest('.client').getBoundingClientRect().width / 432;
        const measure = document.createElement('canvas').getContext('2d');
        const needed = (id) => {
            measure.font = getComputedStyle($(id)).font;
            return Math.ceil(measure.measureText($(id).textContent).width / unit);
        };
        // A caption's margin inside its button, both sides together, as the desktop's.
        const buttons = ['Ok_Button', 'Cancel_Button', 'Default_Button'];
        const at = game._vornidel_option_places(Math.max(...buttons.map((id) => needed(id) + 12)),
                                                needed('Speed_Label1'));
        const places = new Int32Array(game.HEAPU8.buffer, at, 24);
        [...buttons, 'Speed_Label1', 'Speed_Edit', 'Speed_Label2'].forEach((id, index) => {
            // From the line's start: the left, or the right where the language reads from the right.
            $(id).style.insetInlineStart = `calc(${places[4 * index]} * var(--u))`;
            $(id).style.width = `calc(${places[4 * index + 2]} * var(--u))`;
        });
    }

    function endDialog(result) {
        const dialog = openDialog;
        if (!dialog) {
            return;
        }
        if (dialog.id === 'OptionDialog' && result === 1) {
            handOptionFields();
        }
        openDialog = null;
        dialog.close();
        canvas.focus({ preventScroll: true });
        game._vornidel_modal_closed(result);
    }

    function dialogKey(event) {
        const dialog = openDialog;
        if (event.key === 'Tab') {
            const all = focusables(dialog);
            const at = all.indexOf(document.activeElement);
            const next = (at + (event.shiftKey ? all.length - 1 : 1)) % all.length;
            all[next < 0 ? 0 : next].focus();
            event.preventDefault();
        } else if (event.key === 'Escape') {
            endDialog(2);
            event.preventDefault();
        } else if (event.key === 'Enter') {
            const target = document.activeElement;
            if (!(target instanceof HTMLButtonElement) || target.classList.contains('close')) {
                dialog.querySelector('button.default').click();
                event.preventDefault();
            }
        } else if (dialog.id === 'OptionDialog' && accessKey(event)) {
            event.preventDefault();
        } else if (Shortcuts[event.code] !== undefined) {
            // No short-cut while a dialog is open, and not the browser's own either (F1 would open its help).
            event.preventDefault();
        }
        event.stopPropagation();
    }

    // Alt with a control's letter, or the letter alone outside the speed box, focuses that control and ticks
    // a check box; the speed label's letter focuses the speed box.
    function accessKey(event) {
        if (event.ctrlKey || event.metaKey || event.key.length !== 1) {
            return false;
        }
        if (!event.altKey && document.activeElement === $('Speed_Edit')) {
            return false;
        }
        for (const id of ['Speed_Label1', 'Sound_ChkBox', 'Characters_ChkBox', 'Highscore_ChkBox', 'WindowPosition_ChkBox']) {
            const control = $(id);
            if (!namesAccessKey(event, control.dataset.accessKey)) {
                continue;
            }
            if (id === 'Speed_Label1') {
                $('Speed_Edit').focus();
                $('Speed_Edit').select();
                return true;
            }
            const box = control.querySelector('input');
            if (!box.disabled) {
                box.focus();
                box.checked = !box.checked;
            }
            return true;
        }
        return false;
    }

    const optionBoxes = ['Sound_ChkBox', 'Characters_ChkBox', 'Highscore_ChkBox', 'WindowPosition_ChkBox']
        .map((id) => $(id).querySelector('input'));

    function setOptions(speed, ...ticks) {
        $('Speed_Edit').value = speed;
        ticks.forEach((tick, i) => { optionBoxes[i].checked = tick; });
    }

    function handOptionFields() {
        const [sound, characters, highscore, windowPosition] = optionBoxes.map((box) => box.checked ? 1 : 0);
        game.ccall('vornidel_option_fields', null, ['string', 'number', 'number', 'number', 'number'],
                   [$('Speed_Edit').value, sound, characters, highscore, windowPosition]);
    }

    function openDialogNumber(number) {
        if (number === 0) {
            showDialog($('OptionDialog'), $('Ok_Button'));
        } else {
            showDialog($('AboutDialog'), $('OkButton'));
        }
    }

    function messageBox(text, caption, flags) {
        $('Box_Caption').textContent = caption;
        showLines($('Box_Text'), text);
        const icon = flags & 0xF0;
        $('Box_Icon').className = 'icon' + (icon === MB_ICONQUESTION ? ' question' : icon === MB_ICONWARNING ? ' warning' : '');
        $('Box_Cancel').hidden = (flags & 0x0F) !== MB_OKCANCEL;
        showDialog($('MessageBox'), $('Box_Ok'));
    }

    function setUpDialogs() {
        for (const dialog of document.querySelectorAll('dialog')) {
            dialog.addEventListener('keydown', dialogKey);
            // The browser's own Esc handling would close the dialog behind the game's back.
            dialog.addEventListener('cancel', (event) => event.preventDefault());
            dialog.querySelector('.close').addEventListener('click', () => endDialog(2));
            for (const button of dialog.querySelectorAll('button[data-result]')) {
                button.addEventListener('click', () => endDialog(Number(button.dataset.result)));
            }
        }
        $('Default_Button').addEventListener('click', () => game._vornidel_option_default());
    }

    // The player's keys, clicks and the page's own events.

    function keyDown(event) {
        if (openDialog) {
            return;
        }
        if (openMenu) {
            menuKey(event);
            return;
        }
        const plain = !event.ctrlKey && !event.metaKey && !event.altKey;
        if (plain && Shortcuts[event.code] !== undefined) {
            event.preventDefault();
            startAudio();
            game._vornidel_menu(Shortcuts[event.code]);
            return;
        }
        if (event.altKey && !event.ctrlKey && !event.metaKey) {
            const opener = menuBar.find((candidate) => namesAccessKey(event, candidate.dataset.accessKey));
            if (opener) {
                event.preventDefault();
                showMenu(barMenu(opener), opener, true);
            }
            return;
        }
        if (!plain) {
            return;
        }
        if (GameKeys.has(event.code)) {
            event.preventDefault();
        }
        startAudio();
        game.ccall('vornidel_key', null, ['string'], [event.code]);
    }

    // Touch: a swipe on the playfield steers, by its stronger axis once past Swipe CSS pixels, one turn a
    // swipe; a tap deals or leaves the title as Space does; a long press opens the pop-up menu.
    const Swipe = 24;
    const Slop = 10;        // a touch that moved less than this is a tap or a long press
    const LongPress = 500;  // milliseconds
    let touch = null;

    // At the press, as a desktop's pop-up opens: on the other side of it where the screen ends first, and
    // never off the screen, where a phone's edge would hide its items.
    function openPopup(x, y) {
        const popup = $('PopupMenu');
        popup.style.left = x + 'px';
        popup.style.top = y + 'px';
        showMenu(popup, null, true);
        const room = document.documentElement;
        const left = x + popup.offsetWidth <= room.clientWidth ? x : x - popup.offsetWidth;
        const top = y + popup.offsetHeight <= room.clientHeight ? y : y - popup.offsetHeight;
        popup.style.left = Math.max(0, left) + 'px';
        popup.style.top = Math.max(0, top) + 'px';
    }

    function touched(event) {
        return event.pointerType === 'touch' && touch !== null && event.pointerId === touch.id;
    }

    function setUpTouch() {
        canvas.addEventListener('pointerdown', (event) => {
            if (event.pointerType !== 'touch' || touch !== null || openDialog) {
                return;
            }
            // No mouse events follow, so the game sees the touch once.
            event.preventDefault();
            closeMenu(false);
            startAudio();
            touch = { id: event.pointerId, x: event.clientX, y: event.clientY, done: false };
            const pressed = touch;
            touch.timer = setTimeout(() => {
                if (touch === pressed && !pressed.done) {
                    pressed.done = true;
                    openPopup(pressed.x, pressed.y);
                }
            }, LongPress);
        });
        canvas.addEventListener('pointermove', (event) => {
            if (!touched(event) || touch.done) {
                return;
            }
            const dx = event.clientX - touch.x;
            const dy = event.clientY - touch.y;
            const along = Math.max(Math.abs(dx), Math.abs(dy));
            if (along >= Slop) {
                clearTimeout(touch.timer);
            }
            if (along < Swipe) {
                return;
            }
            // A swipe that keeps no clear direction (near a diagonal) steers nowhere; the rest of it is
            // ignored either way.
            touch.done = true;
            const across = Math.min(Math.abs(dx), Math.abs(dy));
            if (along >= 2 * across) {
                const code = Math.abs(dx) > Math.abs(dy) ? (dx < 0 ? 'ArrowLeft' : 'ArrowRight')
                                                         : (dy < 0 ? 'ArrowUp' : 'ArrowDown');
                game.ccall('vornidel_key', null, ['string'], [code]);
            }
        });
        const ended = (event) => {
            if (!touched(event)) {
                return;
            }
            clearTimeout(touch.timer);
            const tap = !touch.done && event.type === 'pointerup' &&
                Math.max(Math.abs(event.clientX - touch.x), Math.abs(event.clientY - touch.y)) < Slop;
            touch = null;
            if (tap) {
                game.ccall('vornidel_key', null, ['string'], ['Space']);
            }
        };
        canvas.addEventListener('pointerup', ended);
        canvas.addEventListener('pointercancel', ended);
    }

    // Pads: the browser's Gamepad API, read once an animation frame while a pad is connected and the page
    // shows, and only then; each state that changed goes to the game, which steers as the desktop does.
    const PadButtons = [[0, 0], [9, 1], [12, 2], [13, 3], [14, 4], [15, 5]]; // standard button, its bit
    const padsSeen = new Map();
    let polling = false;

    function padFrame() {
        polling = false;
        if (document.visibilityState !== 'visible') {
            return;
        }
        let connected = false;
        for (const pad of navigator.getGamepads ? navigator.getGamepads() : []) {
            if (!pad || !pad.connected) {
                continue;
            }
            connected = true;
            if (pad.mapping !== 'standard' || !padsSeen.has(pad.index)) {
                continue;
            }
            let buttons = 0;
            for (const [button, bit] of PadButtons) {
                if (pad.buttons[button] && pad.buttons[button].pressed) {
                    buttons |= 1 << bit;
                }
            }
            const x = pad.axes.length > 1 ? pad.axes[0] : 0;
            const y = pad.axes.length > 1 ? pad.axes[1] : 0;
            const seen = padsSeen.get(pad.index);
            if (seen.buttons !== buttons || seen.x !== x || seen.y !== y) {
                if (buttons & ~seen.buttons) {
                    startAudio();
                }
                played = true;
                padsSeen.set(pad.index, { buttons, x, y });
                game._vornidel_pad(pad.index, buttons, x, y);
            }
        }
        if (connected) {
            pollPads();
        }
    }

    function pollPads() {
        if (!polling && padsSeen.size > 0 && document.visibilityState === 'visible') {
            polling = true;
            requestAnimationFrame(padFrame);
        }
    }

    function setUpPads() {
        window.addEventListener('gamepadconnected', (event) => {
            padsSeen.set(event.gamepad.index, { buttons: 0, x: 0, y: 0 });
            game._vornidel_pad_connected(event.gamepad.index);
            pollPads();
        });
        window.addEventListener('gamepaddisconnected', (event) => {
            padsSeen.delete(event.gamepad.index);
            game._vornidel_pad_disconnected(event.gamepad.index);
        });
        document.addEventListener('visibilitychange', pollPads);
    }

    // The service worker keeps the site for playing offline. A page that a newly published version takes
    // over before the player has done anything (a key, a touch, a click, a pad) starts again as that version;
    // later, the next visit runs it.
    let played = false;

    function setUpOffline() {
        if (!('serviceWorker' in navigator) || !/^https?:$/.test(location.protocol)) {
            return;
        }
        const updating = navigator.serviceWorker.controller !== null;
        navigator.serviceWorker.addEventListener('controllerchange', () => {
            if (updating && !played) {
                location.reload();
            }
        });
        // A browser that refuses it plays online only.
        navigator.serviceWorker.register('sw.js').catch(() => {});
        for (const kind of ['keydown', 'pointerdown']) {
            document.addEventListener(kind, () => { played = true; }, { capture: true, once: true });
        }
    }

    function setUpInput() {
        document.addEventListener('keydown', keyDown);
        canvas.addEventListener('mousedown', (event) => {
            if (blockedPress) {
                blockedPress = false;
                return;
            }
            startAudio();
            game._vornidel_mouse(event.button);
        });
        document.addEventListener('mouseup', () => { blockedPress = false; });
        canvas.addEventListener('contextmenu', (event) => {
            event.preventDefault();
            // A touch opens the pop-up by its own long press.
            if (openDialog || event.pointerType === 'touch' || touch !== null) {
                return;
            }
            openPopup(event.clientX, event.clientY);
        });
        document.addEventListener('visibilitychange', () => {
            if (document.visibilityState === 'hidden') {
                game._vornidel_page_hidden();
            }
        });
        window.addEventListener('pagehide', () => game._vornidel_page_left());
        canvas.tabIndex = -1;
    }

    const page = {
        language: chooseLanguage(),
        deviceScale, canvasScale, copyRect, showStatus,
        translate: (context, english) => {
            const translation = texts[context + '\u0004' + english];
            return translation === undefined ? null : translation;
        },
        setLabel, setIdentity, setDirection, notice, fetchFile, storageRead, storageWrite,
        audioEnable, audioKeep, audioEffect, audioPlay,
        setOptions,
        openDialog: openDialogNumber,
        messageBox,
        setAbout: (line) => { $('MessageLabel').textContent = line; },
        helpAddress, openAddress,
    };

    document.documentElement.lang = page.language ? page.language.replace('_', '-') : 'en';
    const textsRead = page.language
        ? fetch('lang/' + page.language + '.json').then((response) => response.ok ? response.json() : {}).catch(() => ({}))
        : Promise.resolve({});
    // The module the page began to compile as it loaded; where that failed (a server that names .wasm
    // otherwise), the runtime fetches it itself.
    const instantiateWasm = (imports, receive) => {
        window.vornidelCompiling.then((compiled) => WebAssembly.instantiate(compiled, imports))
            .then((instance) => receive(instance), () => {
                WebAssembly.instantiateStreaming(fetch('vornidel.wasm'), imports)
                    .then((result) => receive(result.instance));
            });
        return {};
    };
    Promise.all([textsRead, createVornidel({ page, instantiateWasm })]).then(([read, module]) => {
        texts = read;
        game = module;
        setUpMenus();
        setUpDialogs();
        setUpInput();
        setUpTouch();
        setUpPads();
        game._vornidel_start();
        watchDensity();
        window.addEventListener('resize', refit);
        setUpOffline();
    });
})();
