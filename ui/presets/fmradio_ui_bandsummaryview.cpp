#include "ui/presets/fmradio_ui_bandsummaryview.h"

FMRADIO_UI_BandSummaryView::FMRADIO_UI_BandSummaryView(QWidget* parent, const char* name)
    : VxKbMainWidget(parent, name, 0)
{
}
