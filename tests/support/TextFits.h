// Checks that every text of a dialog fits its control: nothing cut at the right or the bottom.
#pragma once

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>

inline void ExpectEveryTextFits(const QWidget& dialog, const char* where) {
    // A dialog whose controls were never made would pass without a look.
    EXPECT_FALSE(dialog.findChildren<QPushButton*>().isEmpty())
        << where << ": the dialog has no controls yet";
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        if (label->text().isEmpty()) {
            continue;
        }
        if (label->wordWrap()) {
            EXPECT_LE(label->heightForWidth(label->width()), label->height())
                << where << ": \"" << label->text().toStdString() << "\"";
        } else {
            EXPECT_LE(label->sizeHint().width(), label->width())
                << where << ": \"" << label->text().toStdString() << "\"";
        }
    }
    for (const QCheckBox* box : dialog.findChildren<QCheckBox*>()) {
        // The room the style leaves the text beside the indicator.
        QStyleOptionButton option;
        option.initFrom(box);
        option.text = box->text();
        const QRect room = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
        QString text = box->text();
        text.remove(QLatin1Char('&'));
        EXPECT_LE(box->fontMetrics().horizontalAdvance(text), room.width())
            << where << ": \"" << text.toStdString() << "\"";
        EXPECT_LE(box->fontMetrics().height(), room.height()) << where;
    }
    for (const QPushButton* button : dialog.findChildren<QPushButton*>()) {
        QString text = button->text();
        text.remove(QLatin1Char('&'));
        EXPECT_LT(button->fontMetrics().horizontalAdvance(text), button->width())
            << where << ": \"" << text.toStdString() << "\"";
        EXPECT_LE(button->fontMetrics().height(), button->height()) << where;
    }
}
