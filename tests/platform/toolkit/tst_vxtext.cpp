// SPDX-License-Identifier: GPL-3.0-or-later
// Text lookup by id: English wording as the fallback, German under a German
// locale, from vxTr and from QObject::tr in any class.
#include "platform/toolkit/text/vxtext.h"
#include "platform/toolkit/text/vxtranslator.h"
#include "tests/common/testsupport.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QTranslator>

class SomeScreen : public QObject
{
    Q_OBJECT
public:
    static QString title() { return tr("TXT_RID_HEADER_RADIO", "FM Radio"); }
};

class TestVxText : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { vxRemoveTranslations(); }
    void lookup_data();
    void lookup();
    void everyShippedIdHasItsGermanText();
    void everyIdTheProgramUsesHasAGermanText();
    void textsThatAreNotIdsPassThrough();
};

void TestVxText::lookup_data()
{
    QTest::addColumn<QString>("locale"); // empty: nothing installed
    QTest::addColumn<QByteArray>("id");
    QTest::addColumn<QByteArray>("english");
    QTest::addColumn<QString>("expected");

    QTest::newRow("nothing installed")
        << QString() << QByteArray("TXT_RID_SOFTKEY_BACK") << QByteArray("Back") << "Back";
    QTest::newRow("C locale") << "C" << QByteArray("TXT_RID_SOFTKEY_BACK") << QByteArray("Back") << "Back";
    QTest::newRow("English") << "en_GB" << QByteArray("TXT_RID_OPTION_SCAN") << QByteArray("Scan") << "Scan";
    QTest::newRow("French has no translation")
        << "fr_FR" << QByteArray("TXT_RID_OPTION_SCAN") << QByteArray("Scan") << "Scan";
    QTest::newRow("German") << "de_DE" << QByteArray("TXT_RID_SOFTKEY_BACK") << QByteArray("Back")
                            << "Zurück";
    QTest::newRow("German, Austria") << "de_AT" << QByteArray("TXT_RID_OPTION_CLEAR_ALL")
                                     << QByteArray("Clear All") << "Alle löschen";
    QTest::newRow("German keeps placeholders")
        << "de_DE" << QByteArray("FMT_RID_INSTRUCTIONALTXT_1_STORED_AS_PRESET_2")
        << QByteArray("%1 stored as preset %2") << "%1 gespeichert als Speicherplatz %2";
    QTest::newRow("German, unknown id")
        << "de_DE" << QByteArray("TXT_RID_NOT_THERE") << QByteArray("Not there") << "Not there";
}

void TestVxText::lookup()
{
    QFETCH(QString, locale);
    QFETCH(QByteArray, id);
    QFETCH(QByteArray, english);
    QFETCH(QString, expected);
    if (!locale.isEmpty())
        QCOMPARE(vxInstallTranslations(QLocale(locale)), locale.startsWith("de"));
    QCOMPARE(vxTr(id.constData(), english.constData()), expected);
    if (!locale.isEmpty()) // tr() in any class answers the same once installed
        QCOMPARE(QObject::tr(id.constData(), english.constData()), expected);
}

void TestVxText::everyShippedIdHasItsGermanText()
{
    // Each id of the translation file comes out translated (not as the id,
    // not as the English wording unless both are the same word).
    QFile ts(QStringLiteral(FMRADIO_SOURCE_DIR "/resources/translations/fmradio_de.ts"));
    QVERIFY(ts.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(ts.readAll());
    static const QRegularExpression message(
        QStringLiteral("<source>([A-Z0-9_]+)</source>\\s*<extracomment>([^<]*)</extracomment>\\s*"
                       "<translation>([^<]*)</translation>"));
    QVERIFY(vxInstallTranslations(QLocale(QStringLiteral("de_DE"))));
    int checked = 0;
    for (auto it = message.globalMatch(text); it.hasNext(); ++checked) {
        const auto m = it.next();
        const QByteArray id = m.captured(1).toLatin1();
        const QByteArray english =
            m.captured(2).replace(QStringLiteral("&amp;"), QStringLiteral("&")).toUtf8();
        const QString german = vxTr(id.constData(), english.constData());
        QVERIFY2(!german.isEmpty() && german != QString::fromLatin1(id), id.constData());
        QCOMPARE(german, m.captured(3).replace(QStringLiteral("&amp;"), QStringLiteral("&")));
        QCOMPARE(german.count(QLatin1Char('%')), QString::fromUtf8(english).count(QLatin1Char('%')));
    }
    QVERIFY(checked > 40);
    QCOMPARE(SomeScreen::title(), QStringLiteral("UKW-Radio"));
}

void TestVxText::everyIdTheProgramUsesHasAGermanText()
{
    // Every text id in the program's sources, an id split over adjacent
    // string literals included, is in the built-in German catalogue.
    QTranslator german;
    QVERIFY(german.load(QStringLiteral(":/translations/fmradio_de.qm")));
    static const QRegularExpression adjacent(QStringLiteral("\"\\s*\"")); // "..." "..."
    static const QRegularExpression textId(QStringLiteral("\"((?:TXT|FMT)_RID_[A-Z0-9_]+)\""));
    QStringList missing;
    int ids = 0;
    for (const char* dir : {"app", "platform", "radio", "store", "tools", "ui"}) {
        QDirIterator it(QStringLiteral(FMRADIO_SOURCE_DIR "/") + QLatin1String(dir),
                        {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile source(it.next());
            QVERIFY(source.open(QIODevice::ReadOnly));
            const QString code = QString::fromUtf8(source.readAll()).remove(adjacent);
            for (auto m = textId.globalMatch(code); m.hasNext(); ++ids) {
                const QString id = m.next().captured(1);
                if (german.translate(VxTranslator::Context, id.toLatin1().constData()).isEmpty())
                    missing << id + QStringLiteral(" (") + it.fileName() + QLatin1Char(')');
            }
        }
    }
    QVERIFY(ids > 0);
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(", "))));
}

void TestVxText::textsThatAreNotIdsPassThrough()
{
    QVERIFY(vxInstallTranslations(QLocale(QStringLiteral("de_DE"))));
    QCOMPARE(QObject::tr("Plain text"), QStringLiteral("Plain text"));
    vxRemoveTranslations();
    QCOMPARE(SomeScreen::title(), QStringLiteral("TXT_RID_HEADER_RADIO")); // Qt's own answer without us
    QVERIFY(!vxInstallTranslations(QLocale::c()));
    QCOMPARE(SomeScreen::title(), QStringLiteral("FM Radio"));
}

QTEST_MAIN(TestVxText)
#include "tst_vxtext.moc"
