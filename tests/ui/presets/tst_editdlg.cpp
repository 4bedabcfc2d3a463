// SPDX-License-Identifier: GPL-3.0-or-later
// The name dialog on its own: soft-key states, the length limit and the
// unchanged-text shortcut, the station's name offered as a proposal.
#include "platform/toolkit/lists/vxoptionsmenu.h"
#include "platform/toolkit/widgets/vxlineedit.h"
#include "platform/toolkit/widgets/vxsoftkey.h"
#include "store/fmradio_band.h"
#include "store/fmradio_datamanager.h"
#include "tests/store/storefixture.h"
#include "tests/ui/presets/presetsfixture.h"
#include "ui/presets/fmradio_ui_editdlg.h"

#include <QtTest>

#include <memory>

using namespace presetsfixture;

// Drives FMRADIO_UI_EditDlg on its own against a fresh store that holds one preset named Jazz, and
// checks what the soft keys offer, what the field accepts and what reaches the store.
class TestEditDlg : public QObject
{
    Q_OBJECT

private:
    // Comes from freshStore() in init(), so each test function and each data row reads a store
    // that holds only what init() put there.
    FMRADIO_DataManager* store = nullptr;

    // Builds and shows a dialog with the text "Jazz". The tests expect the field to read "FM 2" in
    // band mode, so the passed text shows only in preset mode.
    std::unique_ptr<FMRADIO_UI_EditDlg> open(bool bandMode)
    {
        // 3 and 1 are the same numbers the checks later pass to findPreset(3, 1), so they name the
        // preset that init() stores.
        auto dlg = std::make_unique<FMRADIO_UI_EditDlg>(nullptr, QStringLiteral("Jazz"), bandMode, 3, 1);
        dlg->show();
        return dlg;
    }

private slots:
    // Installed once for the whole run; dialogs() and answers() from the fixture then see every
    // popup the dialog raises.
    void initTestCase() { installDialogHook(); }
    void init()
    {
        store = freshStore();
        // Every row starts from this one preset named Jazz; store->band(1) is expected to read "FM
        // 2".
        QVERIFY(putPreset(1, 3, 98800, QStringLiteral("Jazz")));
    }

    // Each row applies its edits through setText in order, then gives the expected right-key text
    // and whether the left Options key is enabled. For example, "band, emptied" goes FM 2x then
    // "", which gives Cancel, yet Options stays enabled because the field was edited once.
    void softKeyStates_data()
    {
        QTest::addColumn<bool>("bandMode");
        QTest::addColumn<QStringList>("edits");
        QTest::addColumn<QString>("rightKey");
        QTest::addColumn<bool>("leftEnabled");

        QTest::newRow("band, opened") << true << QStringList{} << "Cancel" << false;
        QTest::newRow("preset, opened") << false << QStringList{} << "Cancel" << false;
        QTest::newRow("band, changed") << true << QStringList{"FM 2x"} << "Save" << true;
        QTest::newRow("band, emptied") << true << QStringList{"FM 2x", ""} << "Cancel" << true;
        // In band mode a name of blanks counts as empty, so the right key falls back to Cancel.
        QTest::newRow("band, blanks only") << true << QStringList{"   "} << "Cancel" << true;
        QTest::newRow("band, emptied then typed") << true << QStringList{"x", "", "A"} << "Save" << true;
        // In preset mode an emptied name still offers Save, unlike in band mode.
        QTest::newRow("preset, emptied") << false << QStringList{"Jazzy", ""} << "Save" << true;
    }

    void softKeyStates()
    {
        QFETCH(bool, bandMode);
        QFETCH(QStringList, edits);
        QFETCH(QString, rightKey);
        QFETCH(bool, leftEnabled);

        auto dlg = open(bandMode);
        QCOMPARE(dlg->getLineEdit()->text(), bandMode ? QStringLiteral("FM 2") : QStringLiteral("Jazz"));
        QCOMPARE(dlg->title(), bandMode ? QStringLiteral("Band Name") : QStringLiteral("Preset Name"));
        for (const QString& text : edits)
            dlg->getLineEdit()->setText(text);

        VxSoftKey* keys = dlg->getSoftKey();
        QCOMPARE(keys->text(0), QStringLiteral("Options"));
        QCOMPARE(keys->text(1), rightKey);
        QCOMPARE(keys->isButtonEnabled(0), leftEnabled);
        VxOptionsMenu* menu = keys->optMenu(0);
        QVERIFY(menu);
        // The options menu gets its single item only after the first edit; a dialog that was only
        // opened has an empty menu.
        QCOMPARE(menu->count(), edits.isEmpty() ? 0 : 1);

        // The right key does what it says; a Cancel writes nothing even with
        // the database locked.
        storefixture::WriteLock lock;
        QVERIFY(keys->click(1));
        if (rightKey == "Cancel") {
            QCOMPARE(dlg->result(), 0);
            QVERIFY(!dlg->isVisible());
            QVERIFY(dialogs().isEmpty());
        } else {
            // Under the write lock, Save still closes with result 1, and the failed write shows
            // exactly one popup.
            QCOMPARE(dlg->result(), 1); // saved, failure shown
            QCOMPARE(dialogs().size(), 1);
        }
        // No row may change either name: Cancel writes nothing and Save fails under the lock.
        QCOMPARE(store->band(1)->name, QStringLiteral("FM 2"));
        QCOMPARE(store->findPreset(3, 1)->name, QStringLiteral("Jazz"));
    }

    void cancelFromOptionsMenu()
    {
        auto dlg = open(false);
        dlg->getLineEdit()->setText(QStringLiteral("Blues"));
        dlg->getLineEdit()->setText(QStringLiteral("Soul")); // the item is added once
        VxOptionsMenu* menu = dlg->getSoftKey()->optMenu(0);
        // The left key opens the options menu whose only item is Cancel.
        QVERIFY(dlg->getSoftKey()->click(0));
        QCOMPARE(menu->count(), 1);
        QCOMPARE(menu->text(menu->idAt(0)), QStringLiteral("Cancel"));
        // Choosing that item acts like the right-hand Cancel: result 0, the dialog hidden and the
        // store untouched.
        QVERIFY(menu->activateIndex(0));
        QCOMPARE(dlg->result(), 0);
        QVERIFY(!dlg->isVisible());
        QCOMPARE(store->findPreset(3, 1)->name, QStringLiteral("Jazz"));
    }

    void twentyCharacters()
    {
        auto dlg = open(false);
        dlg->getLineEdit()->selectAll();
        // 25 letters are typed over the selection; the field keeps only the first 20.
        QTest::keyClicks(dlg->getLineEdit(), QStringLiteral("abcdefghijklmnopqrstuvwxy"));
        QCOMPARE(dlg->getLineEdit()->text(), QStringLiteral("abcdefghijklmnopqrst"));
        QVERIFY(dlg->getSoftKey()->click(1));
        // The truncated 20-character text is what the right key saves.
        QCOMPARE(store->findPreset(3, 1)->name, QStringLiteral("abcdefghijklmnopqrst"));
    }

    // Return and Enter save what was typed; Escape never does.
    void keysOnATypedName_data()
    {
        QTest::addColumn<bool>("bandMode");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("saved");
        QTest::newRow("preset, Return") << false << int(Qt::Key_Return) << true;
        QTest::newRow("preset, Enter") << false << int(Qt::Key_Enter) << true;
        QTest::newRow("preset, Escape") << false << int(Qt::Key_Escape) << false;
        QTest::newRow("band, Return") << true << int(Qt::Key_Return) << true;
        QTest::newRow("band, Escape") << true << int(Qt::Key_Escape) << false;
    }

    void keysOnATypedName()
    {
        QFETCH(bool, bandMode);
        QFETCH(int, key);
        QFETCH(bool, saved);

        auto dlg = open(bandMode);
        // Key clicks need an active window and a focused field; the checks fail here rather than
        // send keys into the void.
        QVERIFY(QTest::qWaitForWindowActive(dlg.get()));
        QVERIFY(dlg->getLineEdit()->hasFocus());
        // Selecting all makes the typed "Blues" replace "Jazz" or "FM 2" instead of being
        // appended.
        dlg->getLineEdit()->selectAll();
        QTest::keyClicks(dlg->getLineEdit(), QStringLiteral("Blues"));
        QTest::keyClick(dlg->getLineEdit(), Qt::Key(key));
        QVERIFY(!dlg->isVisible());
        QCOMPARE(dlg->result(), saved ? 1 : 0);
        // Neither saving nor escaping may raise a popup.
        QVERIFY(dialogs().isEmpty());
        const QString expected = saved ? QStringLiteral("Blues") : QString();
        if (bandMode)
            QCOMPARE(store->band(1)->name, saved ? expected : QStringLiteral("FM 2"));
        else
            QCOMPARE(store->findPreset(3, 1)->name, saved ? expected : QStringLiteral("Jazz"));
    }

    // The text moves away and then back to the opening name; in band mode blanks at the ends still
    // count as unchanged.
    void changedBackWritesNothing_data()
    {
        QTest::addColumn<bool>("bandMode");
        QTest::addColumn<QString>("finalText");
        QTest::newRow("band") << true << "FM 2";
        QTest::newRow("band, blanks at the ends") << true << " FM 2 ";
        QTest::newRow("preset") << false << "Jazz";
    }

    void changedBackWritesNothing()
    {
        QFETCH(bool, bandMode);
        QFETCH(QString, finalText);

        auto dlg = open(bandMode);
        dlg->getLineEdit()->setText(QStringLiteral("Something else"));
        dlg->getLineEdit()->setText(finalText);
        storefixture::WriteLock lock; // any write would fail and be shown
        QVERIFY(lock.held());
        QVERIFY(dlg->getSoftKey()->click(1));
        // Result 1 with no popup under the lock means Save was accepted without trying a write.
        QCOMPARE(dlg->result(), 1);
        QVERIFY(dialogs().isEmpty());
    }

    // An on-screen keyboard types through input-method events: committed
    // text, corrections that replace text before the cursor, and a word it
    // still holds open (pre-edit), which is part of the name when it is
    // saved. Each step: "commit|preedit|replaceFrom|replaceLength".
    void inputMethodText_data()
    {
        QTest::addColumn<bool>("bandMode");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<int>("key"); // 0: the right soft key
        QTest::addColumn<QString>("rightKey");
        QTest::addColumn<QString>("stored"); // null: nothing stored

        // " Trio" is committed at the cursor, which sits after "Jazz", so the store gets "Jazz
        // Trio".
        QTest::newRow("typed") << false << QStringList{" Trio||0|0"} << 0 << "Save"
                               << "Jazz Trio";
        // "Blues||-4|4" replaces the four characters before the cursor, so "Jazz" becomes "Blues";
        // then "||-1|1" removes the last letter and leaves "Blue".
        QTest::newRow("word replaced, then a letter taken back")
            << false << QStringList{"Blues||-4|4", "||-1|1"} << int(Qt::Key_Return) << "Save"
            << "Blue";
        // The first step deletes "Jazz"; "Soul" is still open as pre-edit when the right key saves
        // it.
        QTest::newRow("open word saved") << false << QStringList{"||-4|4", "|Soul|0|0"} << 0 << "Save"
                                         << "Soul";
        QTest::newRow("open word completed") << false << QStringList{"|So|-4|4", "Soul||0|0"} << 0 << "Save"
                                             << "Soul";
        // The open word makes the right key read Save, but Escape still stores nothing.
        QTest::newRow("open word, Escape")
            << false << QStringList{"|Soul|0|0"} << int(Qt::Key_Escape) << "Save" << QString();
        QTest::newRow("twenty characters")
            << false << QStringList{"abcdefghijklmnopqrstuvwxy||-4|4"} << 0 << "Save"
            << "abcdefghijklmnopqrst";
        QTest::newRow("band: open word on a blank name")
            << true << QStringList{"||-4|4", "|Talk|0|0"} << int(Qt::Key_Enter) << "Save"
            << "Talk";
        // Deleting "FM 2" leaves a blank band name, so the right key is Cancel and the click
        // stores nothing.
        QTest::newRow("band: blank") << true << QStringList{"||-4|4"} << 0 << "Cancel" << QString();
    }

    void inputMethodText()
    {
        QFETCH(bool, bandMode);
        QFETCH(QStringList, steps);
        QFETCH(int, key);
        QFETCH(QString, rightKey);
        QFETCH(QString, stored);

        auto dlg = open(bandMode);
        QVERIFY(QTest::qWaitForWindowActive(dlg.get()));
        VxLineEdit* field = dlg->getLineEdit();
        QVERIFY(field->hasFocus());
        // The cursor ends the four-character opening text, and the -4 replacements count back from
        // here.
        QCOMPARE(field->cursorPosition(), 4);
        for (const QString& step : steps) {
            const QStringList part = step.split(QLatin1Char('|'));
            // part[1] is the pre-edit text, with no attributes; part[0] is committed, replacing
            // part[3] characters that start part[2] positions from the cursor.
            QInputMethodEvent event(part[1], {});
            event.setCommitString(part[0], part[2].toInt(), part[3].toInt());
            QApplication::sendEvent(field, &event);
        }
        QCOMPARE(dlg->getSoftKey()->text(1), rightKey);
        if (key)
            QTest::keyClick(field, Qt::Key(key));
        else
            QVERIFY(dlg->getSoftKey()->click(1));
        QVERIFY(!dlg->isVisible());
        // A null stored value marks a closing that saves nothing, so the result must be 0.
        QCOMPARE(dlg->result(), stored.isNull() ? 0 : 1);
        if (bandMode)
            QCOMPARE(store->band(1)->name, stored.isNull() ? QStringLiteral("FM 2") : stored);
        else
            QCOMPARE(store->findPreset(3, 1)->name, stored.isNull() ? QStringLiteral("Jazz") : stored);
    }

    // The station's name offered for an unnamed preset is saved as it
    // stands, by the right key, Return or Enter, and also when typed anew by
    // hand; Escape still saves nothing.
    void suggestionSaves_data()
    {
        QTest::addColumn<QString>("retyped"); // null: left as offered
        QTest::addColumn<int>("key");         // 0: the right soft key
        QTest::addColumn<QString>("stored");
        QTest::newRow("right key") << QString() << 0 << "JAZZ FM";
        QTest::newRow("Return") << QString() << int(Qt::Key_Return) << "JAZZ FM";
        QTest::newRow("Enter") << QString() << int(Qt::Key_Enter) << "JAZZ FM";
        QTest::newRow("typed anew by hand") << "JAZZ FM" << int(Qt::Key_Return) << "JAZZ FM";
        QTest::newRow("corrected") << "JAZZ 98" << 0 << "JAZZ 98";
        QTest::newRow("Escape") << QString() << int(Qt::Key_Escape) << "";
    }

    void suggestionSaves()
    {
        QFETCH(QString, retyped);
        QFETCH(int, key);
        QFETCH(QString, stored);

        // The preset in slot 4 has no name. The dialog gets "JAZZ FM" and a trailing true, and it
        // is expected to offer Save and an enabled Options key straight away, unlike the opened
        // rows in softKeyStates.
        QVERIFY(putPreset(1, 4, 101300, QString()));
        FMRADIO_UI_EditDlg dlg(nullptr, QStringLiteral("JAZZ FM"), false, 4, 1, true);
        dlg.show();
        QVERIFY(QTest::qWaitForWindowActive(&dlg));
        QCOMPARE(dlg.getLineEdit()->text(), QStringLiteral("JAZZ FM"));
        QCOMPARE(dlg.getSoftKey()->text(1), QStringLiteral("Save"));
        QVERIFY(dlg.getSoftKey()->isButtonEnabled(0));
        if (!retyped.isNull()) {
            dlg.getLineEdit()->selectAll();
            // Backspace over the selection clears the offered name before retyped is typed by
            // hand.
            QTest::keyClick(dlg.getLineEdit(), Qt::Key_Backspace);
            QTest::keyClicks(dlg.getLineEdit(), retyped);
        }
        if (key)
            QTest::keyClick(dlg.getLineEdit(), Qt::Key(key));
        else
            QVERIFY(dlg.getSoftKey()->click(1));
        QVERIFY(!dlg.isVisible());
        // The Escape row expects "" in the store, so an empty expectation also means result 0.
        QCOMPARE(dlg.result(), stored.isEmpty() ? 0 : 1);
        QVERIFY(dialogs().isEmpty());
        QCOMPARE(store->findPreset(4, 1)->name, stored);
    }
};

QTEST_MAIN(TestEditDlg)
#include "tst_editdlg.moc"
