// SPDX-License-Identifier: GPL-3.0-or-later
// The player screen's construction, layout and display.
#include "ui/player/fmradio_ui_mainframe.h"

#include "platform/toolkit/input/vxfivewaybutton.h"
#include "platform/toolkit/input/vxkeys.h"
#include "platform/toolkit/skin/res_icon_reader.h"
#include "platform/toolkit/skin/vxskintool.h"
#include "platform/toolkit/text/vxtext.h"
#include "platform/toolkit/widgets/vxlabel.h"
#include "platform/toolkit/widgets/vxpanel.h"
#include "platform/toolkit/widgets/vxscrollpanel.h"
#include "platform/tuner/tunerstatus.h"
#include "radio/displaylines.h"
#include "radio/fmradio_ui_manager.h"
#include "store/fmradio_band.h"
#include "store/fmradio_datamanager.h"
#include "store/fmradio_preset.h"
#include "ui/player/playerlog.h"
#include "ui/player/playerspeech.h"
#include "ui/player/rdsview.h"
#include "ui/player/receptionmarks.h"
#include "ui/player/recordingmark.h"
#include "ui/player/tuningscale.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>

#include <algorithm>

namespace {

// The reception marks' distance from the picture's top right corner.
constexpr int MarksMargin = 6;
// Also the picture that shows through a partly transparent strip.
const char ContentPicture[] = "mp_gen_radio_pvarea.jpg";
const char StripPicture[] = "media_controller_bg_std.g";
// The five-way control's pictures: a direction's background while it is
// pressed, and per direction the released and the pressed picture.
const char* const ActivePictures[] = {"fiveway_left_sel.g", "fiveway_up_sel.g", "fiveway_right_sel.g",
                                      "fiveway_down_sel.g", "fiveway_center_sel.g"};
// Per direction index d: [d][0] is the released picture, read at construction, and [d][1] the
// pressed one, read at the first press.
const char* const DirectionPictures[4][2] = {{"mp_prev_unp_nav.g", "mp_prev_p_nav.g"},
                                             {"mp_up_arrw_unp_nav.g", "mp_up_arrw_p_nav.g"},
                                             {"mp_next_unp_nav.g", "mp_next_p_nav.g"},
                                             {"mp_dwn_arrw_unp_nav.g", "mp_dwn_arrw_p_nav.g"}};

QPixmap icon(const char* file)
{
    return RES_ICON_Reader().getIcon(QLatin1String(file), true);
}

// Skin style bits: 1 bold, 2 italic, 4 underline, 8 strike-out; e.g. 5 gives bold underlined. A
// size of 0 or less keeps the application font's size and is logged.
QFont lineFont(const MediaControllerSkin::Font& f)
{
    QFont font = QApplication::font();
    font.setWeight(f.style & 1 ? QFont::Bold : QFont::Normal);
    font.setItalic(f.style & 2);
    font.setUnderline(f.style & 4);
    font.setStrikeOut(f.style & 8);
    if (f.size > 0)
        font.setPointSize(f.size);
    else
        qCWarning(lcPlayer, "skin font size %d ignored", int(f.size));
    return font;
}

// `picture` as a panel of size w x h draws it (VxSkinBase: as it is when the
// sizes match, else scaled to cover and centred).
QPixmap asDrawn(const QPixmap& picture, int w, int h)
{
    // Returned unchanged when there is nothing to draw, no target area, or the sizes already
    // match.
    if (picture.isNull() || w <= 0 || h <= 0 || picture.size() == QSize(w, h))
        return picture;
    QPixmap out(w, h);
    out.fill(Qt::transparent);
    // Scaled to cover: e.g. a 100x50 picture in 200x200 becomes 400x200 and is drawn at x = -100,
    // so its middle shows.
    const QSize scaled = picture.size().scaled(QSize(w, h), Qt::KeepAspectRatioByExpanding);
    QPainter p(&out);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawPixmap(QRect((w - scaled.width()) / 2, (h - scaled.height()) / 2, scaled.width(), scaled.height()),
                 picture);
    return out;
}

} // namespace

FMRADIO_UI_MainFrame::FMRADIO_UI_MainFrame(QWidget* parent, const char* name)
    : VxKbMainWidget(parent, name, 0), store(FMRADIO_DataManager::instance()), manager(nullptr)
{
    PlayerSpeech::addAccessibleClasses();
    menuBuilt = false;
    bandMenuBuilt = false;
    setAppTitle(vxTr("TXT_RID_HEADER_RADIO", "FM Radio"));
    contentPanel = new VxScrollPanel(this, nullptr, 0, 62);
    // The strip is placed inside the visible height: nothing to scroll.
    contentPanel->setHScrollMode(VxScrollPanel::NeverScroll);
    contentPanel->setVScrollMode(VxScrollPanel::NeverScroll);
    setContentWidget(contentPanel);
    manager = FMRADIO_UI_Manager::instance();
    buildScreen();
    startSpeech();
    createSoftKeysAndMenu();
    createKeyObject();
    connect(manager, &FMRADIO_UI_Manager::PathEnable, this, &FMRADIO_UI_MainFrame::onPathEnable);
    setControlsEnabled(controlsEnabled());
}

FMRADIO_UI_MainFrame::~FMRADIO_UI_MainFrame()
{
    // The screen is no longer shown once it is gone.
    TunerStatus::instance().setShown(false);
}

// Only the pictures the first frame shows; the pressed directions' pictures are read at the first
// press.
QStringList FMRADIO_UI_MainFrame::firstFramePictures()
{
    QStringList files{QLatin1String(ContentPicture), QLatin1String(StripPicture),
                      QStringLiteral("fiveway_std.g")};
    for (const auto& pictures : DirectionPictures)
        files.append(QLatin1String(pictures[0]));
    return files;
}

void FMRADIO_UI_MainFrame::buildScreen()
{
    RES_ICON_Reader icons;
    // The strip at the bottom of the content area, holding the five-way control and the two text
    // lines.
    controllerPanel = new VxPanel(contentPanel, nullptr, 0, 56);
    rdsPanel = new RdsView(contentPanel);
    marks = new ReceptionMarks(contentPanel);
    recordMark = new RecordingMark(contentPanel);
    contentPanel->setVxBackground(icons.getIcon(QLatin1String(ContentPicture), true));
    scale = new TuningScale(contentPanel);
    scale->stackUnder(controllerPanel); // the strip stays on top
    skin = MediaControllerSkin::read();

    buildFiveWay();
    frequencyLabel = new VxLabel(controllerPanel, nullptr, 0, 85);
    stationLabel = new VxLabel(controllerPanel, nullptr, 0, 85);
    frequencyLabel->installEventFilter(this);
    connect(scale, &TuningScale::swiped, this, &FMRADIO_UI_MainFrame::onScaleSwiped);
    applyFonts();
    // The texts are set before layoutStrip, which reads the labels' heights.
    refreshDisplay(manager->m_SearchState, manager->m_StatusScan);
    // Only the RGB part of the skin colour is kept; the top byte is cleared.
    frequencyLabel->setFontColor(QColor(QRgb(quint32(skin.fontA.color) & 0xffffffu)));
    stationLabel->setFontColor(QColor(QRgb(quint32(skin.fontB.color) & 0xffffffu)));

    layoutStrip();
    stationLabel->setMarqueeState(1);
    stationLabel->setMarqueeStep(2);
    stationLabel->setMarqueeDirection(0);
    stationLabel->setMarqueeRepetition(-1);
    stationLabel->setMarqueeSpeed(200);

    frequencyLabel->setParentBackground(true);
    stationLabel->setParentBackground(true);
    fiveWay->setParentBackground(true);
    // The strip follows the content area when the window is resized.
    contentPanel->installEventFilter(this);
}

void FMRADIO_UI_MainFrame::buildFiveWay()
{
    fiveWay = new VxFiveWayButton(controllerPanel, "VxFiveWayButon", 0, true, 21);
    fiveWay->setNormalPixmap(icon("fiveway_std.g"));
    for (int d = 0; d < 4; ++d)
        fiveWay->setPixmap(d, 0, icon(DirectionPictures[d][0]));
    // The first frame shows no pressed direction: those pictures are read
    // at the first press.
    fiveWay->setPressedPicturesLoader([button = fiveWay] {
        for (int d = 0; d < VxKeys::DirectionCount; ++d)
            button->setActiveBgPixmap(d, icon(ActivePictures[d]));
        for (int d = 0; d < 4; ++d)
            button->setPixmap(d, 1, icon(DirectionPictures[d][1]));
    });
    // The centre has no pictures, pressed or released.
    fiveWay->setPixmap(VxKeys::Centre, 0, QPixmap());
    fiveWay->setPixmap(VxKeys::Centre, 1, QPixmap());
    // Only the four directions report press-and-hold; the centre does not.
    for (int d : {VxKeys::Up, VxKeys::Down, VxKeys::Left, VxKeys::Right})
        fiveWay->setKeyPressHold(d, true);
    connect(fiveWay, &VxFiveWayButton::keyPressed, this, &FMRADIO_UI_MainFrame::slotFivePressed);
    connect(fiveWay, &VxFiveWayButton::keyPressAndHold, this, &FMRADIO_UI_MainFrame::slotFivePressAndHold);
    connect(fiveWay, &VxFiveWayButton::keyReleased, this, &FMRADIO_UI_MainFrame::slotFiveReleased);
    nameFiveWay();
}

void FMRADIO_UI_MainFrame::nameFiveWay()
{
    const QString seek = vxTr("TXT_RID_A11Y_HOLD_TO_SEEK", "Hold to seek the next station");
    const QString repeat = vxTr("TXT_RID_A11Y_HOLD_TO_REPEAT", "Hold to keep stepping");
    fiveWay->setDirectionName(VxKeys::Left, vxTr("TXT_RID_A11Y_TUNE_DOWN", "Tune down"), seek);
    fiveWay->setDirectionName(VxKeys::Right, vxTr("TXT_RID_A11Y_TUNE_UP", "Tune up"), seek);
    fiveWay->setDirectionName(VxKeys::Up, vxTr("TXT_RID_A11Y_NEXT_PRESET", "Next preset"), repeat);
    fiveWay->setDirectionName(VxKeys::Down, vxTr("TXT_RID_A11Y_PREVIOUS_PRESET", "Previous preset"), repeat);
    fiveWay->setDirectionName(VxKeys::Centre, vxTr("TXT_RID_A11Y_STOP_SCAN", "Stop scan"));
}

void FMRADIO_UI_MainFrame::startSpeech()
{
    speaker = new PlayerSpeech(this, rdsPanel);
    // The store is read only while the manager has not quit.
    speaker->setMuted(storeAlive() && store->muted);
    speaker->setLines(frequencyLabel->text(), stationLabel->text(),
                      manager->m_SearchState || manager->m_StatusScan);
    // The user's mute flag, whoever changed it (keys, menu, media keys).
    connect(&TunerStatus::instance(), &TunerStatus::changed, speaker, [this] {
        if (storeAlive())
            speaker->setMuted(store->muted);
    });
}

void FMRADIO_UI_MainFrame::applyFonts()
{
    frequencyLabel->setFont(lineFont(skin.fontA));
    stationLabel->setFont(lineFont(skin.fontB));
    frequencyLabel->setAlignment(skin.fontA.align);
    stationLabel->setAlignment(skin.fontB.align);
}

void FMRADIO_UI_MainFrame::layoutStrip()
{
    const int W = contentPanel->width();
    const int Hc = contentPanel->height();
    const int hA = frequencyLabel->height();
    const int hB = stationLabel->height();
    const QSize hint = fiveWay->sizeHint();
    const int fw = hint.width();
    const int fh = hint.height();
    // T is the height of the two text lines and the gap between them.
    const int T = hA + skin.spacingV1 + hB;
    const int x = skin.paddingLeft + fw + skin.spacingH1;
    const int w = std::max(0, W - x - skin.paddingRight);

    int H = 0;
    int fiveWayTop = 0;
    int textTop = 0;
    // The strip is as tall as the taller of the five-way control and the text block, plus
    // paddings; the shorter one is centred. E.g. fh 50 with hA 20, spacingV1 4 and hB 20 gives T
    // 44, so the text starts 3 pixels below paddingTop.
    if (fh > T) {
        H = fh + skin.paddingTop + skin.paddingBottom;
        fiveWayTop = skin.paddingTop;
        textTop = skin.paddingTop + (fh - T) / 2;
    } else {
        H = T + skin.paddingTop + skin.paddingBottom;
        fiveWayTop = skin.paddingTop + (T - fh) / 2;
        textTop = skin.paddingTop;
    }
    H = std::max(0, H);

    // The scale is placed first: the RDS panel's height below depends on its top.
    scale->placeOver(QSize(W, Hc));
    controllerPanel->setGeometry(0, Hc - H, W, H);
    // The RDS lines sit on the picture above the tuning scale, never over it.
    rdsPanel->setGeometry(0, 0, W, std::clamp(scale->geometry().top(), 0, std::max(0, Hc - H)));
    const QSize marksSize = marks->sizeHint();
    // Top right with a margin; the left edge is clamped to 0 on a narrow panel.
    marks->setGeometry(std::max(0, W - marksSize.width() - MarksMargin), MarksMargin, marksSize.width(),
                       marksSize.height());
    // After the reception marks, whose geometry it reads.
    placeRecordMark();
    fiveWay->setGeometry(skin.paddingLeft, fiveWayTop, fw, fh);
    frequencyLabel->setGeometry(x, textTop, w, hA);
    frequencyLabel->setPreferredWidth(w);
    stationLabel->setGeometry(x, textTop + hA + skin.spacingV1, w, hB);
    stationLabel->setPreferredWidth(w);
    placeSleepLabel();
    // Last, since the strip's picture depends on the final W, H and Hc.
    paintStripBackground(W, H, Hc);
}

void FMRADIO_UI_MainFrame::paintStripBackground(int W, int H, int Hc)
{
    // Only a picture background is drawn; any other type clears it.
    if (skin.bgType != MediaControllerSkin::BgPicture) {
        controllerPanel->setVxBackground(QPixmap());
        return;
    }
    RES_ICON_Reader icons;
    QPixmap strip = VxSkinTool::process(icons.getIcon(QLatin1String(StripPicture), true), W, H,
                                        MediaControllerSkin::stretchPolicy(skin.bgStretch));
    // bgPercent is the strip picture's opacity, e.g. 70 blends in 30 percent of the content
    // picture.
    if (skin.bgPercent < 100 && !strip.isNull()) {
        // What shows through is the part of the content picture behind the strip.
        const QPixmap behind = asDrawn(contentPanel->vxBackground(), W, Hc);
        // The content picture's rows from Hc - H down are the ones lying behind the strip.
        VxSkinTool::blendBlt(strip, 0, 0, W, H, behind, 0, Hc - H, 100 - skin.bgPercent);
    }
    controllerPanel->setVxBackground(strip);
}

bool FMRADIO_UI_MainFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == contentPanel && event->type() == QEvent::Resize && controllerPanel)
        layoutStrip();
    // A tap on the frequency line is consumed here and goes no further.
    if (watched == frequencyLabel && tapOnFrequency(event))
        return true;
    return VxKbMainWidget::eventFilter(watched, event);
}

void FMRADIO_UI_MainFrame::showEvent(QShowEvent* event)
{
    VxKbMainWidget::showEvent(event);
    // Show, hide and minimise all go through tellShown, so TunerStatus sees each change.
    tellShown();
}

void FMRADIO_UI_MainFrame::hideEvent(QHideEvent* event)
{
    VxKbMainWidget::hideEvent(event);
    tellShown();
}

void FMRADIO_UI_MainFrame::changeEvent(QEvent* event)
{
    VxKbMainWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        tellShown();
}

void FMRADIO_UI_MainFrame::tellShown()
{
    // Shown means visible and with the window not minimised.
    TunerStatus::instance().setShown(isVisible() && !window()->isMinimized());
}

bool FMRADIO_UI_MainFrame::storeAlive() const
{
    // Once the manager has quit, the store is not read: callers check this first.
    return !manager->hasQuit();
}

bool FMRADIO_UI_MainFrame::controlsEnabled() const
{
    // The controls work only with the radio active and no seek or scan running.
    return storeAlive() && !manager->m_SearchState && !manager->m_StatusScan && manager->m_RadioActive;
}

bool FMRADIO_UI_MainFrame::currentBandHasPresets() const
{
    return storeAlive() && store->currentBand && !store->currentBand->presets.empty();
}

int FMRADIO_UI_MainFrame::bandCount() const
{
    if (!storeAlive())
        return 0;
    int n = 0;
    // Counts up from 0 until band(n) returns null; a gap would end the count there.
    while (store->band(n))
        ++n;
    return n;
}

void FMRADIO_UI_MainFrame::showRecording(int seconds)
{
    recordMark->setSeconds(seconds);
    placeRecordMark();
    // A negative number of seconds means no recording.
    speaker->setRecording(seconds >= 0);
}

void FMRADIO_UI_MainFrame::placeRecordMark()
{
    // Under the reception marks, flush with their right edge.
    const QRect above = marks->geometry();
    // QRect::right() is the last pixel column, hence the +1 to align the right edges.
    recordMark->move(above.right() + 1 - recordMark->width(), above.bottom() + 1 + MarksMargin);
}

void FMRADIO_UI_MainFrame::refreshDisplay(bool seeking, bool scanning)
{
    if (!storeAlive())
        return;
    const DisplayLines lines = DisplayLines::compose(*store, seeking, scanning);
    frequencyLabel->setText(lines.frequency);
    stationLabel->setText(lines.station);
    // A named preset shows its name: screen readers say its number as well.
    const FMRADIO_Preset* preset = lines.showsBand ? store->stepPreset(0) : nullptr;
    // E.g. channel 12 is spoken as preset 3: the number is the channel modulo 10, plus 1.
    const QString spoken = preset && !preset->name.isEmpty()
                               ? vxTr("FMT_RID_A11Y_1_PRESET_2", "%1, preset %2")
                                     .arg(lines.station)
                                     .arg(preset->channel % 10 + 1)
                               : QString();
    // Set only when it has changed.
    if (stationLabel->accessibleName() != spoken)
        stationLabel->setAccessibleName(spoken);
    if (speaker)
        speaker->setLines(lines.frequency,
                          stationLabel->accessibleName().isEmpty() ? lines.station
                                                                   : stationLabel->accessibleName(),
                          seeking || scanning);
    // A step of at least 1, even for a spacing of 0.
    scale->setStep(quint32(std::max(1, store->channelSpacing)));
    scale->setBand(store->bandLimitLow, store->bandLimitHigh);
    if (store->currentBand)
        scale->setFrequency(quint32(store->currentBand->lastfreq));
    rdsPanel->setFrequency(store->currentBand ? store->currentBand->lastfreq : 0);
    // Up and Down follow the presets only while the band is shown and Left is enabled; they are
    // disabled when the band has no presets.
    if (lines.showsBand && !fiveWay->isDisable(VxKeys::Left)) {
        const bool none = !currentBandHasPresets();
        fiveWay->setDisable(VxKeys::Up, none);
        fiveWay->setDisable(VxKeys::Down, none);
    }
}

QString FMRADIO_UI_MainFrame::frequencyText() const
{
    return frequencyLabel->text();
}

QString FMRADIO_UI_MainFrame::stationText() const
{
    return stationLabel->text();
}
