// SPDX-License-Identifier: GPL-3.0-or-later
// The player's sleep timer: its chooser in the options menu and the time left.
#include "ui/player/fmradio_ui_mainframe.h"

#include "platform/toolkit/dialogs/vxsingleselectdlg.h"
#include "platform/toolkit/lists/vxlistbox.h"
#include "platform/toolkit/text/vxtext.h"
#include "platform/toolkit/widgets/vxlabel.h"
#include "platform/toolkit/widgets/vxscrollpanel.h"
#include "radio/fmradio_ui_manager.h"
#include "ui/player/playerlog.h"
#include "ui/player/playerspeech.h"

#include <QApplication>
#include <QLocale>
#include <QPointer>
#include <QTime>

namespace {

// The chooser's rows, in minutes; 0 is "Off".
constexpr int SleepChoices[] = {15, 30, 60, 90, 0};

QString clockText(int seconds)
{
    const int h = seconds / 3600;
    const int m = seconds / 60 % 60;
    const int s = seconds % 60;
    if (h > 0)
        return QStringLiteral("%1:%2:%3")
            .arg(h)
            .arg(m, 2, 10, QLatin1Char('0'))
            .arg(s, 2, 10, QLatin1Char('0'));
    return QStringLiteral("%1:%2").arg(m).arg(s, 2, 10, QLatin1Char('0'));
}

} // namespace

QString FMRADIO_UI_MainFrame::sleepTimerItemText()
{
    return vxTr("TXT_RID_OPTION_SLEEP_TIMER", "Sleep Timer");
}

void FMRADIO_UI_MainFrame::showSleepTimeLeft(int seconds)
{
    if (seconds <= 0) {
        if (sleepLabel)
            sleepLabel->hide();
        speaker->setSleep(QString());
        return;
    }
    if (!sleepLabel) {
        sleepLabel = new VxLabel(contentPanel, nullptr, 0, 85);
        QFont font = QApplication::font();
        font.setBold(true);
        sleepLabel->setFont(font);
        sleepLabel->setAlignment(int(Qt::AlignLeft | Qt::AlignVCenter));
        sleepLabel->setFontColor(Qt::white);
        sleepLabel->setParentBackground(true);
        placeSleepLabel();
    }
    sleepLabel->setText(vxTr("FMT_RID_SLEEP_TIME_LEFT_1", "Off in %1").arg(clockText(seconds)));
    // Said as the time of day the radio turns off, which stays the same
    // while the seconds count down.
    const QTime offAt = QTime::currentTime().addSecs(seconds + 30);
    const QString words =
        vxTr("FMT_RID_A11Y_SLEEP_OFF_AT_1", "Sleep timer, off at %1")
            .arg(QLocale().toString(QTime(offAt.hour(), offAt.minute()), QLocale::ShortFormat));
    if (sleepLabel->accessibleName() != words)
        sleepLabel->setAccessibleName(words);
    speaker->setSleep(words);
    sleepLabel->show();
    sleepLabel->raise();
}

QString FMRADIO_UI_MainFrame::sleepText() const
{
    return sleepLabel && !sleepLabel->isHidden() ? sleepLabel->text() : QString();
}

void FMRADIO_UI_MainFrame::placeSleepLabel()
{
    if (!sleepLabel)
        return;
    // The top left corner of the picture: the right one holds the reception
    // and recording marks.
    const int w = contentPanel->width() / 2;
    sleepLabel->setGeometry(4, 2, w, sleepLabel->height());
    sleepLabel->setPreferredWidth(w);
}

void FMRADIO_UI_MainFrame::openSleepTimerChooser()
{
    QStringList rows;
    for (int minutes : SleepChoices) {
        rows << (minutes ? vxTrN("FMT_RID_OPTION_1_MINUTES", "%1 minute", "%1 minutes", minutes).arg(minutes)
                         : vxTr("TXT_RID_OPTION_OFF", "Off"));
    }
    auto* chooser = new VxSingleSelectDlg(
        sleepTimerItemText(),
        vxTr("TXT_RID_INSTRUCTIONALTXT_SELECT_WHEN_THE_RADIO_TURNS_OFF", "Select when the radio turns off."),
        nullptr, nullptr, true, 0, 0);
    chooser->addItemsList(rows);
    chooser->getListBox()->checkItem(0, true);
    // A nested loop: the radio may quit and this window close meanwhile.
    QPointer<FMRADIO_UI_MainFrame> self(this);
    const int result = chooser->exec();
    const int row = chooser->getListBox()->currentItem();
    delete chooser;
    if (!self || !storeAlive() || result != 1 || row < 0 || row >= int(std::size(SleepChoices)))
        return;
    const int minutes = SleepChoices[row];
    // "Off" without a timer running leaves nothing to do.
    if (minutes == 0 && manager->sleepSecondsLeft() == 0)
        return;
    QString why;
    if (!manager->setSleepTimer(minutes, &why))
        qCWarning(lcPlayer).noquote() << "sleep timer:" << why;
}
