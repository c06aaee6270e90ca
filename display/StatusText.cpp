// The status strip's texts through Qt's translations. The English source texts are the design's own, so an
// untranslated line reads exactly as the rules' EnglishStatus.
#include "display/StatusText.h"

#include "display/TranslatedText.h"

QString StatusText(const StatusLine& line) {
    return QString::fromStdString(
        FormatStatus(TranslatedUtf8(StatusTemplate(line.kind)), line, TranslatedUtf8(text::Digits)));
}
