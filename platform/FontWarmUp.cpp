// FontWarmUp: fontconfig's own start, which Qt's font database calls first and which returns at once
// when the configuration is already loaded.
#include "platform/FontWarmUp.h"

#include <fontconfig/fontconfig.h>

FontWarmUp::FontWarmUp() : loader([] { FcInit(); }) {}

FontWarmUp::~FontWarmUp() {
    loader.join();
}
