// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/toolkit/app/vxkbmainwidget.h"
#include "ui/player/mediacontrollerskin.h"

class FMRADIO_DataManager;
class FMRADIO_UI_Manager;
class QTimer;
class PlayerSpeech;
class TuningScale;
class RdsView;
class ReceptionMarks;
class RecordingMark;
class VxFiveWayButton;
class VxKeyObject;
class VxLabel;
class VxOptionsMenu;
class VxPanel;
class VxScrollPanel;
class VxSoftKey;

// The player screen: a picture area with the media-controller strip at its
// bottom (the five-way control beside the frequency and station lines), the
// soft keys "Options" and "Back", the options menu with its band submenu and
// the keypad. Seeking, scanning and quitting are left to the radio manager;
// bands and presets change through the store.
class FMRADIO_UI_MainFrame : public VxKbMainWidget
{
    Q_OBJECT
public:
    // Options menu item ids.
    enum MenuItem
    {
        ItemHide = 0,
        ItemMute = 1,
        ItemAudioPath = 2,
        ItemBands = 3,
        ItemScan = 4,
        ItemScanPresets = 5,
        ItemPresetsList = 6,
        ItemAutoStore = 7,
        ItemRecord = 8, // where the receiver's sound can be recorded
        ItemSleepTimer = 9
    };

    FMRADIO_UI_MainFrame(QWidget* parent, const char* name);
    ~FMRADIO_UI_MainFrame() override;

    // Rewrites the two lines; scanning wins over seeking.
    void refreshDisplay(bool seeking, bool scanning);
    // Enables or disables menu items 1 to 7 and five-way left, up, right
    // and down; up and down stay disabled while the band has no presets.
    void setControlsEnabled(bool enabled);
    // Steps to the next (up) or previous preset of the band and tunes it.
    void stepPresetAndTune(bool up);
    // The recording mark with the seconds recorded; below 0 hides it.
    void showRecording(int seconds);
    // Flips the store's mute flag and relabels the Mute item.
    void toggleMuteItem();

    // Shows the sleep timer's time left in the picture; 0 or less hides it.
    void showSleepTimeLeft(int seconds);
    // What the sleep timer's line shows; empty while hidden.
    QString sleepText() const;
    static QString sleepTimerItemText();
    // The pictures the screen shows in its first frame, by file name.
    static QStringList firstFramePictures();

    // The manager's flags allow the radio controls to be used.
    bool controlsEnabled() const;

    // What the screen shows and offers, for the manager and for tests.
    QString frequencyText() const;
    QString stationText() const;
    VxFiveWayButton* fiveWayControl() const { return fiveWay; }
    VxPanel* controllerStrip() const { return controllerPanel; }
    VxScrollPanel* contentArea() const { return contentPanel; }
    VxLabel* frequencyLine() const { return frequencyLabel; }
    VxLabel* stationLine() const { return stationLabel; }
    TuningScale* tuningScale() const { return scale; }
    RdsView* rdsView() const { return rdsPanel; }
    ReceptionMarks* receptionMarks() const { return marks; }
    RecordingMark* recordingMark() const { return recordMark; }
    PlayerSpeech* speech() const { return speaker; }
    VxSoftKey* softKeyBar() const { return softKey; }
    VxOptionsMenu* optionsMenuWidget() const { return optionsMenu; }
    VxOptionsMenu* bandMenuWidget() const { return bandMenu; }
    const MediaControllerSkin& skinValues() const { return skin; }
    bool isRepeating() const { return repeatTimer != nullptr; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Whether the player is on the screen (shown, not minimised) is told to
    // the tuner status, so the reception is read only then.
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private slots:
    void onReturnView();
    void onPathEnable(bool enabled);
    void onScrollTimerDone();
    void slotClickBackButton();
    void slotAboutToShowOptMenu();
    void selectOptMenuItem(int id);
    void slotAboutToShowSubViewOptMenu();
    void selectSubViewOptMenuItem(int index);
    void slotkeyPressed(int code);
    void slotFivePressed(int direction);
    void slotkeyPressAndHold(int code);
    void slotFivePressAndHold(int direction);
    void slotFiveReleased(int direction);
    void onScaleSwiped(int channels);

private:
    void buildScreen();
    void buildFiveWay();
    void applyFonts();
    void layoutStrip();
    void paintStripBackground(int w, int h, int hc);
    void createSoftKeysAndMenu();
    void createKeyObject();
    // False once the radio has quit: the store is gone.
    bool storeAlive() const;
    bool currentBandHasPresets() const;
    int bandCount() const;
    // radio_preset on the current band's last frequency.
    void tuneCurrentBand();
    void switchAudioPath();
    void toggleRecording();
    void switchToNextBand();
    void storePresetHeld(int slot);
    void openBandChooser();
    void openPresetList(int band);
    // A tap on the frequency line opens the current band's preset list.
    bool tapOnFrequency(QEvent* event);
    void stopRepeat();
    void tellShown();
    void openSleepTimerChooser();
    void placeRecordMark();
    void placeSleepLabel();
    void nameFiveWay();
    void startSpeech();

    FMRADIO_DataManager* store;
    FMRADIO_UI_Manager* manager;
    MediaControllerSkin skin;
    VxScrollPanel* contentPanel = nullptr;
    VxPanel* controllerPanel = nullptr;
    VxFiveWayButton* fiveWay = nullptr;
    VxLabel* frequencyLabel = nullptr;
    VxLabel* stationLabel = nullptr;
    VxLabel* sleepLabel = nullptr; // the sleep timer's time left
    TuningScale* scale = nullptr;
    RdsView* rdsPanel = nullptr;     // the station's RDS over the picture
    ReceptionMarks* marks = nullptr; // stereo, signal and mute over the picture
    RecordingMark* recordMark = nullptr;
    PlayerSpeech* speaker = nullptr; // what the player says to screen readers
    VxSoftKey* softKey = nullptr;
    VxOptionsMenu* optionsMenu = nullptr;
    VxOptionsMenu* bandMenu = nullptr;
    VxKeyObject* keyObject = nullptr;
    QTimer* repeatTimer = nullptr;
    bool holding = false;
    bool holdUp = false;
    bool menuBuilt = false;
    bool recordItemShown = false;
    bool bandMenuBuilt = false;
};
