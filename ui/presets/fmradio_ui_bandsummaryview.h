#pragma once

#include "platform/toolkit/vxkbmainwidget.h"
#include "platform/toolkit/vxsoftkey.h"

// The nine preset slots of one band, with their operations.
class FMRADIO_UI_BandSummaryView : public VxKbMainWidget
{
    Q_OBJECT
public:
    FMRADIO_UI_BandSummaryView(QWidget* parent, const char* name);

signals:
    void ReturnView();
};
