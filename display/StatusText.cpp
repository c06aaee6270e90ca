// The status strip's texts through Qt's translations. The English source texts are the design's own,
// so an untranslated line reads exactly as the rules' EnglishStatus.
#include "display/StatusText.h"

#include <QCoreApplication>

QString StatusText(const StatusLine& line) {
    switch (line.kind) {
    case StatusKind::Hello:
        return QCoreApplication::translate("StatusText", "H e l l o !");
    case StatusKind::Ready:
        return QCoreApplication::translate("StatusText", "Ready.");
    case StatusKind::Started:
        return QCoreApplication::translate("StatusText", "Started.");
    case StatusKind::Score:
        //: The score during a run; %1 is the number of hits.
        return QCoreApplication::translate("StatusText", "Score : %1").arg(line.score);
    case StatusKind::GameOver:
        //: The end of a run; %1 is its score, %2 the best score. Keep it short: it has one line of the
        //: playfield's width, three-digit numbers included.
        return QCoreApplication::translate("StatusText", "Gameover.    Score : %1    High : %2")
            .arg(line.score)
            .arg(line.high);
    }
    return {};
}
