// SPDX-License-Identifier: GPL-3.0-or-later
// Text lookup by id: English wording as the fallback, the user's language
// where the radio ships it, from vxTr and from QObject::tr in any class; every
// shipped language complete and finished, with its plural forms.
#include "platform/toolkit/text/vxtext.h"
#include "platform/toolkit/text/vxtranslator.h"
#include "tests/common/testsupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

// A class other than the translator's own, so its tr() looks the text up under its own class
// context; it shows that an installed catalogue answers ids whatever context asks.
class SomeScreen : public QObject
{
    Q_OBJECT
public:
    // The id is the source text and the English wording goes in tr()'s disambiguation argument;
    // textsThatAreNotIdsPassThrough checks all three answers this gives: German, the bare id and
    // the English.
    static QString title() { return tr("TXT_RID_HEADER_RADIO", "FM Radio"); }
};

namespace {

// The .ts files are read from the source tree, while the built catalogues are loaded from the Qt
// resources under :/translations.
const QString TranslationDir = QStringLiteral(FMRADIO_SOURCE_DIR "/resources/translations");

// One message of a translation file.
struct Message
{
    // Text of the <source> element.
    QString id;
    // Text of the <extracomment> element, compared against for placeholders and passed to the
    // lookups as the English.
    QString english;
    QStringList translations; // one, or one per plural form
    // From the message's numerus="yes" attribute; selects whether translations come from
    // <translation> or its <numerusform> children.
    bool numerus = false;
    QString type; // "unfinished", "vanished", "obsolete" or empty
};

// Streams the .ts XML and fills the most recent Message from each child element it meets; a file
// that cannot be opened gives an empty list, which then reports every used id as missing.
QList<Message> readTs(const QString& path)
{
    QList<Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("message")) {
            messages.append(Message());
            messages.last().numerus =
                xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
        } else if (messages.isEmpty()) {
            // Elements before the first <message> (the TS root, context names) have no message to
            // fill.
            continue;
        } else if (xml.name() == QLatin1String("source")) {
            messages.last().id = xml.readElementText();
        } else if (xml.name() == QLatin1String("extracomment")) {
            messages.last().english = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            // The type attribute must be read before readElementText, which moves the reader past
            // the start element and its attributes.
            messages.last().type = xml.attributes().value(QLatin1String("type")).toString();
            // A plural translation holds <numerusform> children; reading its text here would step
            // over them instead of collecting them below.
            if (!messages.last().numerus)
                messages.last().translations << xml.readElementText();
        } else if (xml.name() == QLatin1String("numerusform")) {
            messages.last().translations << xml.readElementText();
        }
    }
    return messages;
}

// "de", "pt_BR": the languages of the translation files.
QStringList shippedLanguages()
{
    QStringList languages;
    for (const QString& name : QDir(TranslationDir).entryList({QStringLiteral("fmradio_*.ts")}, QDir::Files))
        languages << name.mid(8, name.size() - 11);
    return languages;
}

// Every text id in the program's sources, an id split over adjacent
// string literals included, with the file it is in.
QMap<QString, QString> idsTheProgramUses()
{
    // Removing a closing quote, whitespace and the next opening quote joins "TXT_RID_"
    // "OPTION_SCAN" into one literal before the id pattern runs.
    static const QRegularExpression adjacent(QStringLiteral("\"\\s*\"")); // "..." "..."
    // Only a whole quoted literal counts: a prefix of TXT_RID_ or FMT_RID_ followed by capitals,
    // digits and underscores up to the closing quote.
    static const QRegularExpression textId(QStringLiteral("\"((?:TXT|FMT)_RID_[A-Z0-9_]+)\""));
    // Keyed by id; when several files use one id, the last file visited is the one reported.
    QMap<QString, QString> ids;
    // The tests directory is not scanned, so ids that only tests use, such as TXT_RID_NOT_THERE,
    // do not count as used.
    for (const char* dir : {"app", "desktop", "platform", "radio", "rds", "store", "tools", "ui"}) {
        QDirIterator it(QStringLiteral(FMRADIO_SOURCE_DIR "/") + QLatin1String(dir),
                        {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile source(it.next());
            // An unreadable source file is skipped without a fault.
            if (!source.open(QIODevice::ReadOnly))
                continue;
            const QString code = QString::fromUtf8(source.readAll()).remove(adjacent);
            for (auto m = textId.globalMatch(code); m.hasNext();)
                ids.insert(m.next().captured(1), it.fileName());
        }
    }
    return ids;
}

// The %0 to %9 markers of a text, sorted so a translation may reorder them; duplicates are kept,
// so counts must match too: "%1 stored as preset %2" and "%1 gespeichert als Speicherplatz %2"
// both give [%1, %2].
QStringList placeholders(const QString& text)
{
    static const QRegularExpression marker(QStringLiteral("%[0-9]"));
    QStringList found;
    for (auto m = marker.globalMatch(text); m.hasNext();)
        found << m.next().captured();
    found.sort();
    return found;
}

} // namespace

class TestVxText : public QObject
{
    Q_OBJECT

private slots:
    // Runs after every test function and every data row, so each row starts with nothing
    // installed.
    void cleanup() { vxRemoveTranslations(); }
    void lookup_data();
    void lookup();
    void pluralForms_data();
    void pluralForms();
    void everyLanguageIsCompleteAndFinished_data();
    void everyLanguageIsCompleteAndFinished();
    // One row per shipped language, the same rows as the completeness test.
    void desktopFilesSpeakEveryLanguage_data() { everyLanguageIsCompleteAndFinished_data(); }
    void desktopFilesSpeakEveryLanguage();
    void textsThatAreNotIdsPassThrough();
};

void TestVxText::lookup_data()
{
    // An empty locale skips installing, so vxTr is tried on untouched state.
    QTest::addColumn<QString>("locale"); // empty: nothing installed
    // The return value expected from vxInstallTranslations: true only where a translation file
    // ships for the language, false for English, C, Japanese and Portugal's Portuguese.
    QTest::addColumn<bool>("found");
    QTest::addColumn<QByteArray>("id");
    QTest::addColumn<QByteArray>("english");
    QTest::addColumn<QString>("expected");

    const QByteArray back("TXT_RID_SOFTKEY_BACK");
    QTest::newRow("nothing installed") << QString() << false << back << QByteArray("Back") << "Back";
    QTest::newRow("C locale") << "C" << false << back << QByteArray("Back") << "Back";
    QTest::newRow("English") << "en_GB" << false << QByteArray("TXT_RID_OPTION_SCAN") << QByteArray("Scan")
                             << "Scan";
    QTest::newRow("Japanese is not shipped")
        << "ja_JP" << false << QByteArray("TXT_RID_OPTION_SCAN") << QByteArray("Scan") << "Scan";
    QTest::newRow("German") << "de_DE" << true << back << QByteArray("Back") << "Zurück";
    QTest::newRow("German, Austria") << "de_AT" << true << QByteArray("TXT_RID_OPTION_CLEAR_ALL")
                                     << QByteArray("Clear All") << "Alle löschen";
    QTest::newRow("German keeps placeholders")
        << "de_DE" << true << QByteArray("FMT_RID_INSTRUCTIONALTXT_1_STORED_AS_PRESET_2")
        << QByteArray("%1 stored as preset %2") << "%1 gespeichert als Speicherplatz %2";
    // With German installed, an id absent from the catalogue still falls back to the English
    // given.
    QTest::newRow("German, unknown id")
        << "de_DE" << true << QByteArray("TXT_RID_NOT_THERE") << QByteArray("Not there") << "Not there";
    QTest::newRow("French") << "fr_FR" << true << back << QByteArray("Back") << "Retour";
    QTest::newRow("French, Canada") << "fr_CA" << true << back << QByteArray("Back") << "Retour";
    QTest::newRow("Spanish") << "es_ES" << true << back << QByteArray("Back") << "Atrás";
    QTest::newRow("Italian") << "it_IT" << true << back << QByteArray("Back") << "Indietro";
    QTest::newRow("Dutch, Belgium") << "nl_BE" << true << back << QByteArray("Back") << "Terug";
    QTest::newRow("Polish") << "pl_PL" << true << back << QByteArray("Back") << "Wstecz";
    QTest::newRow("Portuguese, Brazil") << "pt_BR" << true << back << QByteArray("Back") << "Voltar";
    // Brazilian wording is not what Portugal's radios say: English there.
    QTest::newRow("Portuguese, Portugal") << "pt_PT" << false << back << QByteArray("Back") << "Back";
    QTest::newRow("Czech") << "cs_CZ" << true << back << QByteArray("Back") << "Zpět";
    QTest::newRow("Swedish, Finland") << "sv_FI" << true << back << QByteArray("Back") << "Tillbaka";
    QTest::newRow("programme type, Swedish")
        << "sv_SE" << true << QByteArray("TXT_RID_PTY_RDS_WEATHER") << QByteArray("Weather") << "Väder";
}

void TestVxText::lookup()
{
    QFETCH(QString, locale);
    QFETCH(bool, found);
    QFETCH(QByteArray, id);
    QFETCH(QByteArray, english);
    QFETCH(QString, expected);
    // The install's result is checked only when a locale is given.
    if (!locale.isEmpty())
        QCOMPARE(vxInstallTranslations(QLocale(locale)), found);
    QCOMPARE(vxTr(id.constData(), english.constData()), expected);
    if (!locale.isEmpty()) // tr() in any class answers the same once installed
        QCOMPARE(QObject::tr(id.constData(), english.constData()), expected);
}

void TestVxText::pluralForms_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("expected");
    QTest::newRow("English, one") << "en_GB" << 1 << "1 minute";
    QTest::newRow("English, many") << "en_GB" << 15 << "15 minutes";
    QTest::newRow("German, one") << "de_DE" << 1 << "1 Minute";
    QTest::newRow("German, many") << "de_DE" << 30 << "30 Minuten";
    QTest::newRow("French, one") << "fr_FR" << 1 << "1 minute";
    QTest::newRow("French, many") << "fr_FR" << 90 << "90 minutes";
    QTest::newRow("Polish, one") << "pl_PL" << 1 << "1 minuta";
    QTest::newRow("Polish, 2 to 4") << "pl_PL" << 3 << "3 minuty";
    QTest::newRow("Polish, 22") << "pl_PL" << 22 << "22 minuty";
    QTest::newRow("Polish, 5 and more") << "pl_PL" << 15 << "15 minut";
    QTest::newRow("Polish, 12") << "pl_PL" << 12 << "12 minut";
    QTest::newRow("Czech, one") << "cs_CZ" << 1 << "1 minuta";
    QTest::newRow("Czech, 2 to 4") << "cs_CZ" << 4 << "4 minuty";
    QTest::newRow("Czech, 5 and more") << "cs_CZ" << 60 << "60 minut";
    QTest::newRow("Portuguese, Brazil, one") << "pt_BR" << 1 << "1 minuto";
    QTest::newRow("Swedish, many") << "sv_SE" << 30 << "30 minuter";
}

void TestVxText::pluralForms()
{
    QFETCH(QString, locale);
    QFETCH(int, n);
    QFETCH(QString, expected);
    // The result is ignored: English rows install nothing and still get the English forms passed
    // to vxTrN.
    vxInstallTranslations(QLocale(locale));
    // vxTrN returns the form with %1 still in it; arg(n) fills it in.
    QCOMPARE(vxTrN("FMT_RID_OPTION_1_MINUTES", "%1 minute", "%1 minutes", n).arg(n), expected);
}

void TestVxText::everyLanguageIsCompleteAndFinished_data()
{
    QTest::addColumn<QString>("language");
    const QStringList languages = shippedLanguages();
    // Fails the data function, and with it the test, if fewer than two files are found, so the
    // test cannot pass on an empty set.
    QVERIFY(languages.size() >= 2);
    for (const QString& language : languages)
        QTest::newRow(qPrintable(language)) << language;
}

void TestVxText::everyLanguageIsCompleteAndFinished()
{
    // Every id the program uses has a finished translation in the file,
    // with the English wording's placeholders, and the built-in catalogue
    // answers with it; the file keeps no text the program no longer uses.
    QFETCH(QString, language);
    const QList<Message> messages =
        readTs(TranslationDir + QStringLiteral("/fmradio_") + language + QStringLiteral(".ts"));
    const QMap<QString, QString> used = idsTheProgramUses();
    QVERIFY(!used.isEmpty());
    // Installing must succeed for every language that has a file.
    QVERIFY(vxInstallTranslations(QLocale(language)));
    QTranslator built;
    // A translator of its own on the compiled resource catalogue, so that the ids' presence is
    // checked there directly and not through vxTr's fallbacks.
    QVERIFY(built.load(QStringLiteral(":/translations/fmradio_") + language + QStringLiteral(".qm")));

    // Faults are collected and reported together, so one run lists every problem of a language.
    QStringList faults;
    QSet<QString> inFile;
    for (const Message& m : messages) {
        inFile.insert(m.id);
        if (!used.contains(m.id))
            faults << m.id + QStringLiteral(": not used by the program");
        // Any type attribute at all fails: unfinished, vanished or obsolete.
        if (!m.type.isEmpty())
            faults << m.id + QStringLiteral(": ") + m.type;
        // Neither an empty list nor a single empty form counts as translated.
        if (m.translations.isEmpty() || m.translations.contains(QString()))
            faults << m.id + QStringLiteral(": no translation");
        for (const QString& t : m.translations) {
            // Every plural form must keep the English placeholders as well.
            if (placeholders(t) != placeholders(m.english))
                faults << m.id + QStringLiteral(": placeholders of \"") + t + QStringLiteral("\"");
        }
        const QByteArray id = m.id.toLatin1();
        const QByteArray english = m.english.toUtf8();
        if (m.numerus) {
            // Each plural form is reached by some count.
            QSet<QString> reached;
            // Counts 0 to 199 reach every plural category, such as Polish 1, 3, 22 and 12; an
            // untranslated lookup would return the English and spoil the set.
            for (int n = 0; n < 200; ++n)
                reached.insert(vxTrN(id.constData(), english.constData(), english.constData(), n));
            // Compared as sets, so the forms reached must be exactly the file's forms, none
            // missing and none extra.
            if (reached != QSet<QString>(m.translations.begin(), m.translations.end()))
                faults << m.id + QStringLiteral(": plural forms reached ") +
                              QStringList(reached.begin(), reached.end()).join(u'|');
        } else if (!m.translations.isEmpty() &&
                   vxTr(id.constData(), english.constData()) != m.translations[0]) {
            faults << m.id + QStringLiteral(": the program shows \"") +
                          vxTr(id.constData(), english.constData()) + QStringLiteral("\"");
        }
    }
    // The other direction: every id the sources use must be in the file and in the compiled
    // catalogue.
    for (auto it = used.cbegin(); it != used.cend(); ++it) {
        if (!inFile.contains(it.key()))
            faults << it.key() + QStringLiteral(": missing (used in ") + it.value() + QLatin1Char(')');
        else if (built.translate(VxTranslator::Context, it.key().toLatin1().constData()).isEmpty() &&
                 built.translate(VxTranslator::Context, it.key().toLatin1().constData(), nullptr, 2)
                     .isEmpty())
            faults << it.key() + QStringLiteral(": not in the built-in catalogue");
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

void TestVxText::desktopFilesSpeakEveryLanguage()
{
    // The launcher entry and the software centre's description in each
    // language the radio speaks: every text the English has, once.
    QFETCH(QString, language);
    QFile entryFile(QStringLiteral(FMRADIO_SOURCE_DIR "/data/org.vesk.fmradio.desktop"));
    QVERIFY(entryFile.open(QIODevice::ReadOnly));
    const QString entry = QString::fromUtf8(entryFile.readAll());
    // Each key needs exactly one line Key[lang]=value with a non-empty value; the multiline option
    // makes ^ and $ match at each line.
    for (const char* key : {"Name", "GenericName", "Comment", "Keywords"}) {
        const QRegularExpression line(QStringLiteral("^%1\\[%2\\]=.+$").arg(QLatin1String(key), language),
                                      QRegularExpression::MultilineOption);
        QVERIFY2(entry.count(line) == 1, key);
    }
    QFile infoFile(QStringLiteral(FMRADIO_SOURCE_DIR "/data/org.vesk.fmradio.metainfo.xml"));
    QVERIFY(infoFile.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&infoFile);
    QMap<QString, int> english;
    QMap<QString, int> translated;
    // The release notes stay in English, as the change log does.
    const QStringList described{QStringLiteral("component/name"), QStringLiteral("component/summary"),
                                QStringLiteral("component/description/p"),
                                QStringLiteral("component/description/ul/li")};
    // Stack of element names from the root, joined into a path such as component/description/p.
    QStringList path;
    while (!xml.atEnd()) {
        xml.readNext();
        // End elements pop before the start-element check, so the stack mirrors the current
        // nesting.
        if (xml.isEndElement())
            path.removeLast();
        if (!xml.isStartElement())
            continue;
        path << xml.name().toString();
        const QString where = path.join(u'/');
        if (!described.contains(where))
            continue;
        const QString lang = xml.attributes().value(QLatin1String("xml:lang")).toString();
        // An element without xml:lang is the English original.
        if (lang.isEmpty())
            ++english[where];
        else if (lang == language)
            ++translated[where];
    }
    QVERIFY(!xml.hasError());
    // Guards against the two maps comparing equal because both are empty.
    QVERIFY(english.value(QStringLiteral("component/description/p")) > 0);
    // Equal maps mean the same paths with the same counts: each English paragraph and list item
    // translated once.
    QCOMPARE(translated, english);
}

void TestVxText::textsThatAreNotIdsPassThrough()
{
    QVERIFY(vxInstallTranslations(QLocale(QStringLiteral("de_DE"))));
    // Another class's tr() reaches the installed catalogue through the id.
    QCOMPARE(SomeScreen::title(), QStringLiteral("UKW-Radio"));
    // A text that is no id passes through unchanged.
    QCOMPARE(QObject::tr("Plain text"), QStringLiteral("Plain text"));
    vxRemoveTranslations();
    QCOMPARE(SomeScreen::title(), QStringLiteral("TXT_RID_HEADER_RADIO")); // Qt's own answer without us
    // The C locale finds no language; the test expects the install to still answer ids with their
    // English wording.
    QVERIFY(!vxInstallTranslations(QLocale::c()));
    QCOMPARE(SomeScreen::title(), QStringLiteral("FM Radio"));
}

// QTEST_MAIN creates the application object that tr() and the installed translators need.
QTEST_MAIN(TestVxText)
#include "tst_vxtext.moc"
