// Rule targets: the glob language of host and URL patterns, which context keys
// give the host and the URLs, and the merge of the page context.

#include "core/rules/ZOLTRuleEngine.h"

#include <QJsonDocument>
#include <QTest>

class TestRuleTargets : public QObject
{
    Q_OBJECT

private slots:
    void globs_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("matches");
        QTest::newRow("empty pattern") << ""
                                       << "anything" << true;
        QTest::newRow("blank pattern, empty text") << "   "
                                                   << "" << true;
        QTest::newRow("star, empty text") << "*"
                                          << "" << true;
        QTest::newRow("plain, empty text") << "example.test"
                                           << "" << false;
        QTest::newRow("plain, other case") << " example.test "
                                           << "EXAMPLE.TEST" << true;
        QTest::newRow("star-dot, bare domain") << "*.example.test"
                                               << "Example.TEST" << true;
        QTest::newRow("star-dot, one label deeper") << "*.example.test"
                                                    << "www.example.test" << true;
        QTest::newRow("star-dot, two labels deeper") << "*.example.test"
                                                     << "a.b.example.test" << true;
        QTest::newRow("star-dot, same letters without dot") << "*.example.test"
                                                            << "badexample.test" << false;
        QTest::newRow("question mark") << "ex?mple.test"
                                       << "example.test" << true;
        QTest::newRow("set") << "[ab]x"
                             << "bx" << true;
        QTest::newRow("negated set") << "[!ab]x"
                                     << "cx" << true;
        QTest::newRow("negated set, member") << "[!ab]x"
                                             << "ax" << false;
        QTest::newRow("star never crosses a slash") << "*.test"
                                                    << "a/b.test" << false;
        QTest::newRow("backslash is a character") << "a\\b*"
                                                  << "a\\bc" << true;
        QTest::newRow("anchored") << "example"
                                  << "example.test" << false;
    }
    void globs()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, text);
        QFETCH(bool, matches);
        QCOMPARE(ZOLTRuleEngine::wildcardMatches(pattern, text), matches);
    }

    void urls_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("matches");
        QTest::newRow("star, no URL") << "*"
                                      << "" << true;
        QTest::newRow("blank, no URL") << " "
                                       << "" << true;
        QTest::newRow("pattern, no URL") << "https://a.test/*"
                                         << "" << false;
        QTest::newRow("whole URL, query without slash") << "https://a.test/*"
                                                        << "https://a.test/x?q=1" << true;
        QTest::newRow("one segment after /*") << "https://a.test/a/*"
                                              << "https://a.test/a/b" << true;
        QTest::newRow("two segments after /*") << "https://a.test/a/*"
                                               << "https://a.test/a/b/c" << false;
        QTest::newRow("two /* groups") << "https://a.test/a/*/*"
                                       << "https://a.test/a/b/c" << true;
        QTest::newRow("bare path") << "/login"
                                   << "https://a.test/login" << true;
        QTest::newRow("bare path, URL with query") << "/login"
                                                   << "https://a.test/login?next=1" << false;
        QTest::newRow("path and star, URL with query") << "/login*"
                                                       << "https://a.test/login?next=1" << true;
        QTest::newRow("path and star, query with slash") << "/login*"
                                                         << "https://a.test/login?next=/home" << false;
        QTest::newRow("path segments") << "/a/*"
                                       << "https://a.test/a/b" << true;
        QTest::newRow("path, two segments") << "/a/*"
                                            << "https://a.test/a/b/c" << false;
        QTest::newRow("path decoded") << "/café"
                                      << "https://a.test/caf%C3%A9" << true;
        QTest::newRow("not a path pattern") << "login"
                                            << "https://a.test/login" << false;
    }
    void urls()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, url);
        QFETCH(bool, matches);
        QCOMPARE(ZOLTRuleEngine::urlPatternMatches(pattern, url), matches);
    }

    void targets_data()
    {
        QTest::addColumn<QString>("domain");
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("context");
        QTest::addColumn<bool>("matches");
        QTest::newRow("blank domain, no host") << "  "
                                               << "*"
                                               << "{}" << true;
        QTest::newRow("plain domain, no host") << "example.test"
                                               << "*"
                                               << "{}" << false;
        QTest::newRow("star URL, no URL") << "*"
                                          << "*"
                                          << "{}" << true;
        QTest::newRow("URL pattern, no URL") << "*"
                                             << "/x"
                                             << "{}" << false;
        QTest::newRow("empty remote hostname gives way")
            << "*.example.test"
            << "*"
            << R"({"remote": {"hostname": ""}, "remote_hostname": "a.example.test", "page_domain": "other.test"})"
            << true;
        QTest::newRow("remote hostname first")
            << "other.test"
            << "*"
            << R"({"remote": {"hostname": "a.example.test"}, "remote_hostname": "other.test"})" << false;
        QTest::newRow("page domain") << "other.test"
                                     << "*"
                                     << R"({"page_domain": "other.test"})" << true;
        QTest::newRow("navigation URL gives host and URL")
            << "www.example.test"
            << "https://WWW.Example.Test/Path"
            << R"({"navigation_to_url": "https://WWW.Example.Test/Path"})" << true;
        QTest::newRow("request object URL first")
            << "*"
            << "https://a.test/y"
            << R"({"request": {"url": "https://a.test/x"}, "request_url": "https://a.test/y"})" << false;
        QTest::newRow("page URL last") << "*"
                                       << "/p"
                                       << R"({"page_url": "https://a.test/p"})" << true;
        QTest::newRow("response URL differs and matches")
            << "*"
            << "/final"
            << R"({"request_url": "https://a.test/start", "response_url": "https://a.test/final"})" << true;
        QTest::newRow("response object URL")
            << "*"
            << "/final"
            << R"({"request_url": "https://a.test/start", "response": {"url": "https://a.test/final"}})" << true;
        QTest::newRow("same URLs tried once")
            << "*"
            << "/final"
            << R"({"request_url": "https://a.test/x", "response_url": "https://a.test/x"})" << false;
    }
    void targets()
    {
        QFETCH(QString, domain);
        QFETCH(QString, url);
        QFETCH(QString, context);
        QFETCH(bool, matches);
        ZOLTRuleDefinition rule;
        rule.domain = domain;
        rule.url = url;
        QCOMPARE(ZOLTRuleEngine::ruleTargetMatches(rule, QJsonDocument::fromJson(context.toUtf8()).object()), matches);
    }

    // The event's own keys win; the whole page context goes under "page_context".
    void pageContextMerge()
    {
        ZOLTRuleEngine engine;
        const QJsonObject event{{"page_url", "https://event.test/"}, {"page_context", "from the event"}};
        QCOMPARE(engine.contextWithPageContext(event), event);
        const QJsonObject page{{"page_url", "https://page.test/"}, {"x", 1}};
        engine.setPageContext(page);
        QCOMPARE(engine.pageContext(), page);
        const QJsonObject merged = engine.contextWithPageContext(event);
        QCOMPARE(merged.value("page_url").toString(), "https://event.test/");
        QCOMPARE(merged.value("x").toInt(), 1);
        QCOMPARE(merged.value("page_context").toObject(), page);
        QCOMPARE(merged.size(), 3);
        QCOMPARE(engine.contextWithPageContext({}).value("page_url").toString(), "https://page.test/");
    }
};

QTEST_GUILESS_MAIN(TestRuleTargets)

#include "tst_rule_targets.moc"
