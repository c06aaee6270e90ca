// The page's functions the game calls (web/Page.h): each turns the game's pointers into the page's values and
// hands them to the page's script (web/page/page.js), which the page gave the module as Module.page.
mergeInto(LibraryManager.library, {
    $pageText: function (pointer) {
        return pointer ? UTF8ToString(pointer) : '';
    },
    // The browser's own encoder: a lone surrogate (a damaged stored text) becomes U+FFFD, where the
    // runtime's would take the next character into it, a line break included.
    $gameText__deps: ['malloc'],
    $gameText: function (text, lengthPointer) {
        const bytes = new TextEncoder().encode(text);
        const pointer = _malloc(bytes.length + 1);
        HEAPU8.set(bytes, pointer);
        HEAPU8[pointer + bytes.length] = 0;
        if (lengthPointer) {
            HEAP32[lengthPointer >> 2] = bytes.length;
        }
        return pointer;
    },
    // A text of the game by its length, NULs and all.
    $pageBytes: function (pointer, length) {
        return new TextDecoder().decode(HEAPU8.subarray(pointer, pointer + length));
    },

    web_device_scale: function () {
        return Module.page.deviceScale();
    },
    web_canvas_scale: function (scale) {
        Module.page.canvasScale(scale);
    },
    web_copy_rect: function (pixels, scale, x, y, width, height) {
        Module.page.copyRect(HEAPU8, pixels, scale, x, y, width, height);
    },
    web_show_status__deps: ['$pageText'],
    web_show_status: function (text, colour) {
        Module.page.showStatus(pageText(text), colour);
    },

    web_translate__deps: ['$pageText', '$gameText'],
    web_translate: function (context, english) {
        const translation = Module.page.translate(pageText(context), pageText(english));
        return translation === null ? 0 : gameText(translation);
    },
    web_set_label__deps: ['$pageText'],
    web_set_label: function (id, label) {
        Module.page.setLabel(pageText(id), pageText(label));
    },
    web_set_identity__deps: ['$pageText'],
    web_set_identity: function (title, playfieldName, icon, size) {
        Module.page.setIdentity(pageText(title), pageText(playfieldName),
                                HEAPU8.slice(icon, icon + size * size * 4), size);
    },
    web_set_direction: function (rightToLeft) {
        Module.page.setDirection(rightToLeft !== 0);
    },
    web_notice__deps: ['$pageText'],
    web_notice: function (text) {
        Module.page.notice(pageText(text));
    },

    web_fetch_file__deps: ['$pageText'],
    web_fetch_file: function (tag, path) {
        Module.page.fetchFile(tag, pageText(path));
    },

    web_storage_read__deps: ['$gameText'],
    web_storage_read: function (length) {
        const text = Module.page.storageRead();
        return text === null ? 0 : gameText(text, length);
    },
    web_storage_write__deps: ['$pageBytes'],
    web_storage_write: function (text, length) {
        return Module.page.storageWrite(pageBytes(text, length)) ? 1 : 0;
    },

    web_audio_enable: function (on) {
        Module.page.audioEnable(on !== 0);
    },
    web_audio_keep: function (on) {
        Module.page.audioKeep(on !== 0);
    },
    web_audio_effect: function (index, samples, frames, rate) {
        Module.page.audioEffect(index, frames > 0 ? HEAP16.slice(samples >> 1, (samples >> 1) + frames) : null,
                                rate);
    },
    web_audio_play: function (index) {
        Module.page.audioPlay(index);
    },

    web_set_options__deps: ['$pageText'],
    web_set_options: function (speed, sound, characters, highscore, windowPosition) {
        Module.page.setOptions(pageText(speed), sound !== 0, characters !== 0, highscore !== 0,
                               windowPosition !== 0);
    },
    web_open_dialog: function (dialog) {
        Module.page.openDialog(dialog);
    },
    web_message_box__deps: ['$pageText'],
    web_message_box: function (text, caption, flags) {
        Module.page.messageBox(pageText(text), pageText(caption), flags);
    },
    web_set_about__deps: ['$pageText'],
    web_set_about: function (line) {
        Module.page.setAbout(pageText(line));
    },

    web_help_address__deps: ['$pageText', '$gameText'],
    web_help_address: function (language) {
        return gameText(Module.page.helpAddress(pageText(language)));
    },
    web_open_address__deps: ['$pageText'],
    web_open_address: function (address) {
        return Module.page.openAddress(pageText(address)) ? 1 : 0;
    },
    web_language__deps: ['$gameText'],
    web_language: function () {
        return gameText(Module.page.language);
    },
});
