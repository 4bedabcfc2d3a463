#include "ui/player/fmradio_ui_mainframe.h"

#include "platform/toolkit/vxlabel.h"
#include "platform/toolkit/vxpanel.h"
#include "platform/toolkit/vxscrollpanel.h"
#include "platform/toolkit/vxtext.h"
#include "radio/displaylines.h"
#include "radio/fmradio_ui_manager.h"
#include "store/fmradio_datamanager.h"

#include <QVBoxLayout>

FMRADIO_UI_MainFrame::FMRADIO_UI_MainFrame(QWidget* parent, const char* name)
    : VxKbMainWidget(parent, name, 0), store(FMRADIO_DataManager::instance())
{
    setAppTitle(vxTr("TXT_RID_HEADER_RADIO", "FM Radio"));
    contentPanel = new VxScrollPanel(this, nullptr, 0, 62);
    setContentWidget(contentPanel);
    controllerPanel = new VxPanel(contentPanel, nullptr, 0, 56);
    frequencyLabel = new VxLabel(controllerPanel, nullptr, 0, 85);
    stationLabel = new VxLabel(controllerPanel, nullptr, 0, 85);
    auto* layout = new QVBoxLayout(controllerPanel);
    layout->addWidget(frequencyLabel);
    layout->addWidget(stationLabel);
    controllerPanel->setGeometry(contentPanel->rect());

    FMRADIO_UI_Manager* manager = FMRADIO_UI_Manager::instance();
    refreshDisplay(manager->m_SearchState, manager->m_StatusScan);
    connect(manager, &FMRADIO_UI_Manager::PathEnable, this, &FMRADIO_UI_MainFrame::onPathEnable);
    setControlsEnabled(!manager->m_SearchState && !manager->m_StatusScan && manager->m_RadioActive);
}

void FMRADIO_UI_MainFrame::refreshDisplay(bool seeking, bool scanning)
{
    const DisplayLines lines = DisplayLines::compose(*store, seeking, scanning);
    frequencyLabel->setText(lines.frequency);
    stationLabel->setText(lines.station);
}

void FMRADIO_UI_MainFrame::setControlsEnabled(bool enabled)
{
    m_controlsEnabled = enabled;
}

QString FMRADIO_UI_MainFrame::frequencyText() const
{
    return frequencyLabel->text();
}

QString FMRADIO_UI_MainFrame::stationText() const
{
    return stationLabel->text();
}

void FMRADIO_UI_MainFrame::onPathEnable(bool enabled)
{
    setControlsEnabled(enabled);
}
