// SPDX-License-Identifier: GPL-3.0-or-later
// Every text of every language the radio ships, in the widget that shows it:
// soft keys, menu rows, window and dialog titles, dialog and notice texts,
// list rows, the player's lines and the programme type. On the screen of the
// default size at scale 1 and on a phone's (taller, rows a finger high),
// none may be cut short, elided or run out of its place.
#include "platform/toolkit/app/vxkbmainwidget.h"
#include "platform/toolkit/dialogs/vxnoticedlg.h"
#include "platform/toolkit/dialogs/vxsingleselectdlg.h"
#include "platform/toolkit/dialogs/vxslidernotice.h"
#include "platform/toolkit/lists/vxlistbox.h"
#include "platform/toolkit/lists/vxlistboxitem.h"
#include "platform/toolkit/lists/vxoptionsmenu.h"
#include "platform/toolkit/skin/res_icon_reader.h"
#include "platform/toolkit/skin/vxtouch.h"
#include "platform/toolkit/text/vxtext.h"
#include "platform/toolkit/widgets/vxlabel.h"
#include "platform/toolkit/widgets/vxslider.h"
#include "platform/toolkit/widgets/vxsoftkey.h"
#include "platform/tuner/radio.h"
#include "store/fmradio_datamanager.h"
#include "tests/common/labelroom.h"
#include "tests/common/rdsblocks.h"
#include "tests/ui/player/playerfixture.h"
#include "ui/player/fmradio_ui_mainframe.h"
#include "ui/player/rdsview.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QTest>
#include <QXmlStreamReader>

#include <memory>

using namespace playerfixture;

namespace {

// Where a text is shown.
enum Place
{
    SoftKey,          // a soft key of a dialog (narrower than a screen's)
    MenuRow,          // an options menu's row
    SubmenuRow,       // a row that opens a submenu (its mark takes room)
    CheckRow,         // a row with a check mark (the band submenu)
    WindowTitle,      // a screen's title bar
    DialogTitle,      // a notice's or message's title, beside its icon
    PlainDialogTitle, // a chooser's title, without an icon
    DialogText,       // a dialog's word-wrapped text
    ListRow,          // a row of a chooser's list
    FrequencyLine,    // the player's frequency line (it does not scroll)
    StationLine,      // the player's station line (it scrolls what is too long)
    SleepLine,        // the sleep timer's time left over the picture
    ProgrammeType,    // the RDS programme type over the picture
    SliderTitle,      // the volume notice's title
    SliderLabel,      // the volume notice's level line
    Terminal,         // a line on standard error, no widget
    Spoken,           // read out by a screen reader, no widget
};

struct Text
{
    QString id;
    QByteArray english;
    bool numerus = false;
};

// The ids and English wordings of the translation files, and the languages.
struct Catalogue
{
    QList<Text> texts;
    QStringList languages; // "de", "pt_BR", ...
};

Catalogue readCatalogue()
{
    Catalogue c;
    QHash<QString, int> seen;
    const QDir dir(QStringLiteral(FMRADIO_SOURCE_DIR "/resources/translations"));
    for (const QString& name : dir.entryList({QStringLiteral("fmradio_*.ts")}, QDir::Files, QDir::Name)) {
        c.languages << name.mid(8, name.size() - 11);
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        QXmlStreamReader xml(&file);
        Text t;
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            if (xml.name() == QLatin1String("message")) {
                t = Text();
                t.numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
            } else if (xml.name() == QLatin1String("source")) {
                t.id = xml.readElementText();
            } else if (xml.name() == QLatin1String("extracomment")) {
                t.english = xml.readElementText().toUtf8();
                if (!seen.contains(t.id)) {
                    seen.insert(t.id, int(c.texts.size()));
                    c.texts << t;
                }
            }
        }
    }
    return c;
}

// Where each text is shown: by the kind its id names, or as listed.
QList<Place> placesOf(const QString& id)
{
    static const QHash<QString, QList<Place>> listed{
        {QStringLiteral("FMT_RID_HEADER_1_STATION_PRESETS"), {WindowTitle}},
        {QStringLiteral("TXT_RID_HEADER_RADIO"), {WindowTitle}},
        {QStringLiteral("TXT_RID_HEADER_STATION_PRESET_LIST"), {PlainDialogTitle}},
        {QStringLiteral("TXT_RID_OPTION_SLEEP_TIMER"), {MenuRow, PlainDialogTitle}},
        {QStringLiteral("TXT_RID_OPTION_CLEAR_ALL"), {MenuRow, DialogTitle}},
        {QStringLiteral("TXT_RID_OPTION_SWITCH_BANDS_HASH"), {SubmenuRow}},
        {QStringLiteral("TXT_RID_OPTION_OFF"), {ListRow}},
        {QStringLiteral("FMT_RID_OPTION_1_MINUTES"), {ListRow}},
        {QStringLiteral("FMT_RID_LIST_A_FM_1"), {CheckRow, ListRow}},
        {QStringLiteral("FMT_RID_LIST_AUTO_1"), {CheckRow, ListRow}},
        {QStringLiteral("TXT_RID_LIST_AUTO"), {CheckRow, ListRow}},
        {QStringLiteral("FMT_RID_MEDIA_CONTROL_A_1_FM"), {FrequencyLine}},
        {QStringLiteral("FMT_RID_MEDIA_CONTROL_B_PRESET_1"), {StationLine}},
        {QStringLiteral("TXT_RID_MEDIA_CONTROL_B_SCANNING"), {StationLine}},
        {QStringLiteral("TXT_RID_MEDIA_CONTROL_B_SEEKING"), {StationLine}},
        {QStringLiteral("FMT_RID_SLEEP_TIME_LEFT_1"), {SleepLine}},
        {QStringLiteral("TXT_RID_SM_LABEL_PLAYBACK_VOLUME"), {SliderTitle}},
        {QStringLiteral("FMT_RID_INSTRUCTIONALTXT_VOLUME_1"), {SliderLabel}},
    };
    if (listed.contains(id))
        return listed.value(id);
    if (id.contains(QLatin1String("_RID_CMDLINE_")) || id.contains(QLatin1String("_RID_PRESETFILE_")) ||
        id.contains(QLatin1String("_RID_TUNER_")))
        return {Terminal};
    if (id.contains(QLatin1String("_RID_A11Y_")))
        return {Spoken};
    if (id.startsWith(QLatin1String("TXT_RID_SOFTKEY_")))
        return {SoftKey};
    if (id.startsWith(QLatin1String("TXT_RID_OPTION_")))
        return {MenuRow};
    if (id.startsWith(QLatin1String("TXT_RID_HEADER_")))
        return {DialogTitle};
    if (id.startsWith(QLatin1String("TXT_RID_PTY_")))
        return {ProgrammeType};
    if (id.contains(QLatin1String("_INSTRUCTIONALTXT_")))
        return {DialogText};
    return {};
}

// The text as shown, its placeholders filled with the longest values the
// radio puts there; one text per count for a text that takes one.
QStringList shown(const Text& t)
{
    const QByteArray id = t.id.toLatin1();
    if (t.numerus) {
        QStringList rows;
        for (int minutes : {15, 30, 60, 90})
            rows << vxTrN(id.constData(), t.english.constData(), t.english.constData(), minutes).arg(minutes);
        return rows;
    }
    const QString text = vxTr(id.constData(), t.english.constData());
    const QString path = vxBreakablePath(QStringLiteral("/home/someone/.local/share/vesk/fmradio.db"));
    const QString recording =
        vxBreakablePath(QStringLiteral("/home/someone/Music/FM Radio/JAZZ FM 2026-12-13 22-05.opus"));
    const QString device = vxBreakablePath(QStringLiteral("/dev/bus/usb/001/004"));
    const QString reason = vxTr("TXT_RID_INSTRUCTIONALTXT_NO_PERMISSION_FOR_THE_RECEIVER",
                                "There is no permission to use the receiver.");
    if (t.id == QLatin1String("FMT_RID_HEADER_1_STATION_PRESETS"))
        return {text.arg(vxTr("FMT_RID_LIST_AUTO_1", "Auto %1").arg(9))};
    if (t.id.startsWith(QLatin1String("FMT_RID_INSTRUCTIONALTXT_1_2_THE_RADIO_PLAYS")))
        return {text.arg(device, reason)};
    if (t.id == QLatin1String("FMT_RID_INSTRUCTIONALTXT_1_STORED_AS_PRESET_2"))
        return {text.arg(QStringLiteral("JAZZ FM"), QStringLiteral("9"))};
    if (t.id == QLatin1String("FMT_RID_INSTRUCTIONALTXT_THE_STATIONS_IN_1_CANNOT_BE_READ"))
        return {text.arg(path)};
    if (t.id == QLatin1String("FMT_RID_INSTRUCTIONALTXT_RECORDING_STOPPED_FAILED_1_2"))
        return {text.arg(recording, QStringLiteral("Input/output error"))};
    if (t.id.startsWith(QLatin1String("FMT_RID_INSTRUCTIONALTXT_RECORDING_STOPPED")))
        return {text.arg(recording)};
    if (t.id == QLatin1String("FMT_RID_INSTRUCTIONALTXT_ALREADY_RECORDING_TO_1"))
        return {text.arg(recording)};
    if (t.id == QLatin1String("FMT_RID_INSTRUCTIONALTXT_CANNOT_MAKE_THE_FOLDER_1"))
        return {text.arg(vxBreakablePath(QStringLiteral("/home/someone/Music/FM Radio")))};
    if (t.id == QLatin1String("FMT_RID_INSTRUCTIONALTXT_THE_SLEEP_TIMER_TAKES_0_TO_1_MINUTES_NOT_2"))
        return {text.arg(1440).arg(2000)};
    if (t.id == QLatin1String("FMT_RID_MEDIA_CONTROL_A_1_FM"))
        return {text.arg(QStringLiteral("107.9"))};
    if (t.id == QLatin1String("FMT_RID_SLEEP_TIME_LEFT_1"))
        return {text.arg(QStringLiteral("1:29:59"))};
    if (t.id == QLatin1String("FMT_RID_INSTRUCTIONALTXT_VOLUME_1"))
        return {text.arg(7)};
    if (t.id.startsWith(QLatin1String("FMT_RID_")))
        return {text.arg(12)};
    return {text};
}

QString tooWide(const QString& text, const QFont& font, int room)
{
    // Drawn with its fractional width: a text a fraction of a pixel too
    // wide is elided.
    const qreal needed = QFontMetricsF(font).horizontalAdvance(text);
    if (needed <= room)
        return QString();
    return QStringLiteral("\"%1\" needs %2 px, has %3").arg(text).arg(needed).arg(room);
}

// A label of the toolkit draws a wide text smaller, down to a limit, and
// elides it only then.
QString labelCut(VxLabel* label)
{
    const int room = label->preferredWidth() > 0 ? label->preferredWidth() : label->width();
    return tooWide(label->text(), label->drawnFont(), room);
}

VxLabel* labelShowing(QWidget* screen, const QString& text)
{
    for (VxLabel* label : screen->findChildren<VxLabel*>()) {
        if (label->isVisible() && label->text() == text)
            return label;
    }
    return nullptr;
}

// What a dialog cuts: its title, a soft key, a text label (at its side or
// its foot), or the dialog itself at the screen's edge.
QString dialogCut(VxPopup& dlg, const QRect& screenArea)
{
    QString cut = tooWide(dlg.title(), dlg.titleFont(), dlg.titleArea().width());
    if (!cut.isEmpty())
        return QStringLiteral("title ") + cut;
    for (VxSoftKey* keys : dlg.findChildren<VxSoftKey*>()) {
        for (int i = 0; i < 2; ++i) {
            cut = tooWide(keys->text(i), keys->textFont(i), keys->textArea(i).width());
            if (!cut.isEmpty())
                return QStringLiteral("soft key ") + cut;
        }
    }
    cut = testsupport::labelCut(dlg);
    if (!cut.isEmpty())
        return cut;
    for (VxListBox* list : dlg.findChildren<VxListBox*>()) {
        for (int i = 0; i < list->count(); ++i) {
            cut = tooWide(list->item(i)->subItemText(0), list->font(), list->textRoom(i));
            if (!cut.isEmpty())
                return QStringLiteral("list row ") + cut;
        }
    }
    const QRect placed(dlg.mapToGlobal(QPoint(0, 0)), dlg.size());
    if (!screenArea.contains(placed))
        return QStringLiteral("the dialog \"%1\" runs off the screen").arg(dlg.title());
    return QString();
}

// Runs `dlg` over the screen as the radio does and says what it cuts.
QString runDialog(VxPopup& dlg, const QRect& screenArea)
{
    QString cut = QStringLiteral("not shown");
    VxPopup::setExecHook([&](VxPopup& popup) {
        cut = dialogCut(popup, screenArea);
        return 1;
    });
    dlg.exec();
    VxPopup::setExecHook(nullptr);
    return cut;
}

QString menuCut(const QString& text, Place place)
{
    VxOptionsMenu menu;
    VxOptionsMenu submenu;
    if (place == SubmenuRow)
        menu.insertItem(text, &submenu);
    else
        menu.insertItem(text, nullptr, nullptr, nullptr, true, place == CheckRow, place == CheckRow);
    menu.resize(menu.sizeHint());
    return tooWide(text, menu.font(), menu.textRect(0).width());
}

} // namespace

class TestTextFit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void everyTextFits_data();
    void everyTextFits();

private:
    Catalogue catalogue;
};

void TestTextFit::initTestCase()
{
    catalogue = readCatalogue();
    QVERIFY(!catalogue.texts.isEmpty());
    QVERIFY(catalogue.languages.contains(QStringLiteral("de")));
    QStringList unplaced;
    for (const Text& t : std::as_const(catalogue.texts)) {
        if (placesOf(t.id).isEmpty())
            unplaced << t.id;
    }
    QVERIFY2(unplaced.isEmpty(), qPrintable(QStringLiteral("no place known for ") + unplaced.join(u' ')));
}

void TestTextFit::cleanup()
{
    resetAll();
    VxTouch::setTargetSize(0);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    vxRemoveTranslations();
}

void TestTextFit::everyTextFits_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("touch");
    for (const QString& language : QStringList{QStringLiteral("en")} + catalogue.languages) {
        // At scale 1 on a desktop, and on a phone: 720 x 1440 at scale 2,
        // its 360 px width drawn as the screen's 240, with 44 px for a finger.
        QTest::addRow("%s, scale 1", qPrintable(language)) << language << QSize(240, 320) << 0;
        QTest::addRow("%s, phone", qPrintable(language)) << language << QSize(240, 480) << 30;
    }
}

void TestTextFit::everyTextFits()
{
    QFETCH(QString, language);
    QFETCH(QSize, size);
    QFETCH(int, touch);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    QCOMPARE(vxInstallTranslations(QLocale(language)), language != QLatin1String("en"));
    VxTouch::setTargetSize(touch);

    resetAll();
    FMRADIO_UI_MainFrame* frame = startRadio();
    QVERIFY(frame);
    frame->resize(size);
    frame->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(frame));
    const QRect screenArea(frame->mapToGlobal(QPoint(0, 0)), frame->size());
    const QPixmap icon = RES_ICON_Reader().getIcon(QStringLiteral("error_pop.gif"), true);

    QStringList cuts;
    QString frequencyCut;
    int checked = 0;
    auto note = [&](const QString& where, const QString& cut) {
        ++checked;
        if (!cut.isEmpty())
            cuts << where + QStringLiteral(": ") + cut;
    };
    for (const Text& t : std::as_const(catalogue.texts)) {
        const QStringList texts = shown(t);
        for (const Place place : placesOf(t.id)) {
            if (place == ProgrammeType || place == Terminal || place == Spoken)
                continue; // below, as the station sends it; none
            for (const QString& text : texts) {
                const QString where = t.id;
                static const QRegularExpression unfilled(QStringLiteral("%[0-9]"));
                if (text.contains(unfilled))
                    note(where, QStringLiteral("\"%1\" has a placeholder the test does not fill").arg(text));
                switch (place) {
                case SoftKey: {
                    VxSoftKey keys;
                    keys.resize(size.width() - 12, 36);
                    keys.setText(0, text);
                    keys.setText(1, text);
                    for (int i = 0; i < 2; ++i)
                        note(where, tooWide(text, keys.textFont(i), keys.textArea(i).width()));
                    break;
                }
                case MenuRow:
                case SubmenuRow:
                case CheckRow:
                    note(where, menuCut(text, place));
                    break;
                case WindowTitle: {
                    VxKbMainWidget screen;
                    screen.resize(size);
                    note(where, tooWide(text, VxKbMainWidget::titleFont(), screen.titleArea().width()));
                    break;
                }
                case DialogTitle: {
                    VxNoticeDlg dlg(1, text, QStringLiteral("-"), frame, nullptr, true, 0, true);
                    dlg.setTitleIcon(icon);
                    note(where, runDialog(dlg, screenArea));
                    break;
                }
                case PlainDialogTitle: {
                    VxSingleSelectDlg dlg(text, QStringLiteral("-"), frame, nullptr, true, 0, 0);
                    note(where, runDialog(dlg, screenArea));
                    break;
                }
                case DialogText: {
                    VxNoticeDlg dlg(1, QStringLiteral("-"), text, frame, nullptr, true, 0, true);
                    dlg.setTitleIcon(icon);
                    note(where, runDialog(dlg, screenArea));
                    break;
                }
                case ListRow: {
                    VxSingleSelectDlg dlg(QStringLiteral("-"), QStringLiteral("-"), frame, nullptr, true, 0,
                                          0);
                    dlg.addItemsList({text});
                    dlg.getListBox()->checkItem(0, true);
                    note(where, runDialog(dlg, screenArea));
                    break;
                }
                case FrequencyLine: {
                    VxLabel* line = frame->frequencyLine();
                    line->setText(text);
                    frequencyCut = labelCut(line);
                    ++checked;
                    break;
                }
                case StationLine: {
                    // A text too long for the line scrolls through it.
                    VxLabel* line = frame->stationLine();
                    line->setText(text);
                    if (!line->isMarqueeRunning())
                        note(where, labelCut(line));
                    break;
                }
                case SleepLine: {
                    frame->showSleepTimeLeft(5399);
                    QCOMPARE(frame->sleepText(), text);
                    VxLabel* line = labelShowing(frame, text);
                    QVERIFY(line);
                    note(where, labelCut(line));
                    break;
                }
                case SliderTitle:
                case SliderLabel: {
                    VxSliderNotice notice(place == SliderTitle ? text : QStringLiteral("-"), frame, 0, 7, 1,
                                          5);
                    VxSlider* slider = notice.getSlider();
                    if (place == SliderLabel)
                        slider->updateLabel(text);
                    QString cut = runDialog(notice, screenArea);
                    if (cut.isEmpty() && place == SliderLabel)
                        cut = tooWide(text, slider->font(), slider->width());
                    note(where, cut);
                    break;
                }
                case ProgrammeType:
                case Terminal:
                case Spoken:
                    break;
                }
            }
        }
    }

    // The player's own options menu as it opens, each row as it is drawn.
    QVERIFY(openOptions(frame));
    VxOptionsMenu* options = frame->optionsMenuWidget();
    QTest::qWait(50); // shown, polished
    for (int i = 0; i < options->count(); ++i) {
        const QString text = options->text(options->idAt(i));
        note(QStringLiteral("the player's options menu"),
             tooWide(text, options->font(), options->textRect(i).width()));
    }
    options->close(false);

    // The programme types of both tables, heard from a station: the RBDS
    // one where the region is North American.
    store()->setFrequency(98800);
    radio_preset(98800, 0);
    frame->refreshDisplay(false, false);
    RdsView* rds = frame->rdsView();
    for (const QLocale& region : {QLocale(QLocale::English, QLocale::UnitedKingdom),
                                  QLocale(QLocale::English, QLocale::UnitedStates)}) {
        QLocale::setDefault(region);
        for (int pty = 1; pty < 32; ++pty) {
            const QString name = RdsView::typeName(pty);
            if (name.isEmpty())
                continue;
            rdsblocks::hear(rdsblocks::station("TEST", QByteArray(), 2, 0xd3a1, pty));
            QCOMPARE(rds->typeText(), name);
            note(QStringLiteral("programme type %1 (%2)").arg(pty).arg(region.name()),
                 labelCut(rds->typeLabel()));
        }
    }
    // Each text with a widget was put in it at least once.
    const auto inWidgets = std::count_if(catalogue.texts.cbegin(), catalogue.texts.cend(), [](const Text& t) {
        const QList<Place> places = placesOf(t.id);
        return places != QList<Place>{Terminal} && places != QList<Place>{Spoken};
    });
    QVERIFY(inWidgets > 0);
    QVERIFY2(checked >= inWidgets,
             qPrintable(QStringLiteral("%1 placements for %2 texts").arg(checked).arg(inWidgets)));
    QVERIFY2(frequencyCut.isEmpty(), qPrintable(frequencyCut));
    QVERIFY2(cuts.isEmpty(),
             qPrintable(QStringLiteral("%1 of %2 cut:\n").arg(cuts.size()).arg(checked) + cuts.join(u'\n')));
}

QTEST_MAIN(TestTextFit)
#include "tst_textfit.moc"
