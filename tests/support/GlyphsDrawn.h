// Checks that a text's characters are drawn by some font on the system, with Qt's fallbacks: a glyph
// no font has comes out as the missing-glyph box.
#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QString>
#include <QTextLayout>

// How many glyphs of the text would be drawn as the missing-glyph box.
inline int MissingGlyphs(const QString& text, const QFont& font) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1e6);
    layout.endLayout();
    int missing = 0;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        for (const quint32 glyph : run.glyphIndexes()) {
            missing += glyph == 0 ? 1 : 0; // glyph 0 of every font is its missing-glyph box
        }
    }
    return missing;
}
