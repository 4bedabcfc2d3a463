// SPDX-License-Identifier: GPL-3.0-or-later
// Screenshots of the preset list, its options menu, the name dialog and the
// Clear All confirmation on a real X server, saved as test artefacts.
#include "platform/toolkit/dialogs/vxpopup.h"
#include "platform/toolkit/dialogs/vxsinglecapturedlg.h"
#include "platform/toolkit/lists/vxlistbox.h"
#include "platform/toolkit/lists/vxoptionsmenu.h"
#include "platform/toolkit/widgets/vxlineedit.h"
#include "store/fmradio_datamanager.h"
#include "tests/common/testsupport.h"
#include "tests/common/windowclose.h"
#include "tests/ui/presets/presetsfixture.h"
#include "ui/presets/fmradio_ui_bandsummaryview.h"

#include <QDir>
#include <QImage>
#include <QPointer>
#include <QScreen>
#include <QSignalSpy>
#include <QtTest>

using namespace presetsfixture;
using View = FMRADIO_UI_BandSummaryView;

namespace {

// The screen area of the view, popups above it included.
QImage shot(QWidget* view, const QString& name)
{
    // Lets pending paints and newly shown popups settle before the screen is grabbed.
    QCoreApplication::processEvents();
    QTest::qWait(150);
    const QPoint origin = view->mapToGlobal(QPoint(0, 0));
    QScreen* screen = view->screen();
    // Grabbing from the whole screen (window id 0) over the view's global rectangle is what takes
    // in popups drawn above the view.
    const QImage image =
        screen->grabWindow(0, origin.x(), origin.y(), view->width(), view->height()).toImage();
    image.save(QDir(testsupport::artefactDir()).filePath(name));
    return image;
}

// Share of pixels that differ between two shots of the same size.
double changed(const QImage& a, const QImage& b)
{
    // A null image or a size mismatch yields 0, so the later > 0.05 checks fail instead of reading
    // out of range.
    if (a.size() != b.size() || a.isNull())
        return 0;
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            n += a.pixel(x, y) != b.pixel(x, y);
    // For the 240×320 view that is 76800 pixels, so a share above 0.05 needs more than 3840
    // changed pixels.
    return double(n) / (a.width() * a.height());
}

} // namespace

class TestPresetScreens : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { installDialogHook(); }

    // A close request from the window system must destroy the view and emit ReturnView exactly
    // once.
    void windowSystemCloseGoesBack()
    {
        freshStore();
        QPointer<View> view = openView(0);
        QSignalSpy back(view.data(), &View::ReturnView);
        QVERIFY(QTest::qWaitForWindowExposed(view));
        // Under load a request now and then never reaches the window (seen
        // on Xvfb without a window manager): ask again until one lands.
        for (int attempt = 0; attempt < 10 && !view.isNull(); ++attempt) {
            QVERIFY(testsupport::askWindowToClose(view->winId()));
            // The QPointer turns null once the view is deleted; each attempt waits up to 500 ms
            // for that.
            testsupport::waitFor([&] { return view.isNull(); }, 500);
        }
        QVERIFY(view.isNull());
        QCOMPARE(back.size(), 1);
    }

    void screenshots()
    {
        freshStore();
        QVERIFY(putPreset(0, 0, 87500, QStringLiteral("Classic FM")));
        QVERIFY(putPreset(0, 1, 91300));
        QVERIFY(putPreset(0, 3, 98800, QStringLiteral("Jazz Radio Late Show")));
        QVERIFY(putPreset(0, 5, 101700));
        QVERIFY(putPreset(0, 8, 107900, QStringLiteral("News 24")));
        View* view = openView(0);
        view->move(40, 40);
        QVERIFY(QTest::qWaitForWindowExposed(view));
        // The screenshots and the pixel-share thresholds assume a 240×320 view.
        QCOMPARE(view->size(), QSize(240, 320));

        // Picks a row so the saved list shot shows a highlighted item.
        view->listBox()->setCurrentItem(3);
        const QImage list = shot(view, QStringLiteral("presets-list.png"));
        QVERIFY(!list.isNull());

        QVERIFY(!openMenu(view).isEmpty());
        QVERIFY(QTest::qWaitForWindowExposed(view->optMenu()));
        const QImage menu = shot(view, QStringLiteral("presets-options-menu.png"));
        QVERIFY(changed(list, menu) > 0.05);
        closeMenu(view);

        QImage dialog;
        // The dialog hook runs this while the name dialog is open, so the shot catches the dialog
        // above the list with the edited text.
        answers().append([&](VxPopup& popup) {
            auto* edit = qobject_cast<VxSingleCaptureDlg*>(&popup)->getLineEdit();
            edit->setText(QStringLiteral("Jazz Radio"));
            dialog = shot(view, QStringLiteral("presets-name-dialog.png"));
            return 0;
        });
        // dialog is filled inside the callback, so it holds the shot by the time choose() returns.
        QVERIFY(choose(view, View::MenuRenamePreset));
        QVERIFY(changed(list, dialog) > 0.05);

        QImage confirm;
        // The Clear All confirmation is shot while it is still up.
        answers().append([&](VxPopup&) {
            confirm = shot(view, QStringLiteral("presets-clear-all.png"));
            return 0;
        });
        QVERIFY(choose(view, View::MenuClearAll));
        QVERIFY(changed(list, confirm) > 0.05);
        // The view was taken as a plain pointer from openView, and deleting it here removes it
        // before the test ends.
        delete view;
    }
};

QTEST_MAIN(TestPresetScreens)
#include "tst_presetscreens.moc"
