#pragma once

#include "platform/toolkit/vxkbmainwidget.h"
#include "platform/toolkit/vxsoftkey.h"

class FMRADIO_DataManager;
class VxLabel;
class VxPanel;
class VxScrollPanel;

// The player screen: the tuned frequency and the band with its preset.
class FMRADIO_UI_MainFrame : public VxKbMainWidget
{
    Q_OBJECT
public:
    FMRADIO_UI_MainFrame(QWidget* parent, const char* name);

    void refreshDisplay(bool seeking, bool scanning);
    void setControlsEnabled(bool enabled);
    bool controlsEnabled() const { return m_controlsEnabled; }
    QString frequencyText() const;
    QString stationText() const;

private slots:
    void onPathEnable(bool enabled);

private:
    FMRADIO_DataManager* store;
    VxScrollPanel* contentPanel;
    VxPanel* controllerPanel;
    VxLabel* frequencyLabel;
    VxLabel* stationLabel;
    bool m_controlsEnabled = false;
};
