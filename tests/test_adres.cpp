// Which texts the About window's address hands to the browser, and as what URL.
#include "platform/adres.h"
#include "tests/przegladarka.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QTest>

// Each test row calls OtworzAdres and checks what reached FPrzegladarka, which stands in as the
// desktop's URL handler for every scheme in FSchematy, so nothing reaches a real browser.
class TestAdres : public QObject {
    Q_OBJECT
    TPrzegladarka FPrzegladarka;
    // Schemes the function must refuse are registered too, so a URL of any of them that got
    // through would be caught here rather than missed. "localhost" is listed because text like
    // "localhost:8080" can be parsed with "localhost" as the scheme.
    const QStringList FSchematy{"http", "https", "file", "javascript", "ftp", "mailto", "data", "localhost"};

private slots:
    // QDesktopServices::openUrl then calls the "Otworz" slot on FPrzegladarka with the URL instead
    // of starting a program.
    void initTestCase()
    {
        for (const QString& s : FSchematy)
            QDesktopServices::setUrlHandler(s, &FPrzegladarka, "Otworz");
    }

    // Handlers are removed so none outlive the receiver they point to.
    void cleanupTestCase()
    {
        for (const QString& s : FSchematy)
            QDesktopServices::unsetUrlHandler(s);
    }

    // init runs before every data row, so each row is compared only against what it opened itself.
    void init() { FPrzegladarka.FOtwarte.clear(); }

    void otworzAdres_data()
    {
        QTest::addColumn<QString>("tekst");
        // A non-empty value means exactly that one URL is opened.
        QTest::addColumn<QString>("otwarty");   // empty: refused, nothing opened

        // 16 characters of host and slash plus 63 letters make 79, just under the limit.
        const QString dlugi79 = QStringLiteral("www.example.com/") + QString(63, QLatin1Char('a'));
        // One more letter makes 80, which must be refused, so the limit falls between 79 and 80
        // characters of input text.
        const QString dlugi80 = dlugi79 + QLatin1Char('a');
        QTest::newRow("plain host") << "www.example.com"
                                    << "http://www.example.com";
        QTest::newRow("host with path") << "brenvik.example.com/anteny/sektorowe.html"
                                        << "http://brenvik.example.com/anteny/sektorowe.html";
        QTest::newRow("host with query") << "example.com/?a=1&b=2"
                                         << "http://example.com/?a=1&b=2";
        QTest::newRow("host and port") << "localhost:8080/strona"
                                       << "http://localhost:8080/strona";
        // A host name beginning with "ftp." still gets the http prefix, not ftp.
        QTest::newRow("ftp. host gets http") << "ftp.example.com"
                                             << "http://ftp.example.com";
        QTest::newRow("http given") << "http://www.example.com/"
                                    << "http://www.example.com/";
        QTest::newRow("https given") << "https://www.example.com/o-nas"
                                     << "https://www.example.com/o-nas";
        // The scheme is lowercased in the URL handed on.
        QTest::newRow("scheme in capitals") << "HTTPS://www.example.com"
                                            << "https://www.example.com";
        QTest::newRow("79 characters") << dlugi79 << "http://" + dlugi79;
        QTest::newRow("80 characters") << dlugi80 << "";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("file: url") << "file:///etc/passwd"
                                   << "";
        QTest::newRow("file: path") << "file:/etc/passwd"
                                    << "";
        QTest::newRow("javascript:") << "javascript:alert(1)"
                                     << "";
        QTest::newRow("ftp: url") << "ftp://ftp.example.com/plik"
                                  << "";
        QTest::newRow("mailto:") << "mailto:biuro@example.com"
                                 << "";
        QTest::newRow("data:") << "data:text/html,<b>x</b>"
                               << "";
        QTest::newRow("http without host") << "http://"
                                           << "";
        QTest::newRow("http: and a path only") << "http:www.example.com"
                                               << "";
        QTest::newRow("no host, two slashes") << "//www.example.com"
                                              << "";
        QTest::newRow("blank inside") << "www.example.com/a b"
                                      << "";
        QTest::newRow("leading blank") << " www.example.com"
                                       << "";
        QTest::newRow("line break") << "www.example.com\nevil"
                                    << "";
        QTest::newRow("quote") << "www.example.com/\"x"
                               << "";
        QTest::newRow("backslash") << "www.example.com\\@evil.example"
                                   << "";
        // Text before an @ in the host part is refused.
        QTest::newRow("user part") << "tellaris@www.example.com"
                                   << "";
        // An @ after the first slash is in the path, not the user part, so this text is accepted.
        QTest::newRow("at sign in the path") << "www.example.com/@tellaris"
                                             << "http://www.example.com/@tellaris";
        QTest::newRow("no-break space") << QStringLiteral("www.example\u00a0.com")
                                        << "";
        QTest::newRow("bad percent escape") << "www.example.com/%zz"
                                            << "";
    }

    void otworzAdres()
    {
        QFETCH(QString, tekst);
        QFETCH(QString, otwarty);
        platforma::OtworzAdres(tekst);
        // An empty expected value means no URL was opened at all, not an empty one.
        QCOMPARE(FPrzegladarka.FOtwarte, otwarty.isEmpty() ? QStringList() : QStringList{otwarty});
    }
};

QTEST_MAIN(TestAdres)
#include "test_adres.moc"
#include "moc_przegladarka.cpp"
