#pragma once

#include "velmo_lib_export.h"

#include <QString>
#include <QVariant>

#include <functional>
#include <memory>

// The hidden page in which a workspace's traffic table has the browser engine
// turn an HTML document into its visible text. The engine is not part of this
// library: the program that opens workspaces installs a maker of such pages.
// Without one no page is made, and the text of every document is empty.
class VELMO_LIB_EXPORT HtmlTextPage
{
public:
    using ConsoleHandler = std::function<void(const QString& message)>;
    using ResultHandler = std::function<void(const QVariant& value)>;
    using Maker = std::function<std::unique_ptr<HtmlTextPage>(const ConsoleHandler& console)>;

    virtual ~HtmlTextPage();

    // Runs the script in the page's main world; `done` receives its value,
    // invalid when it gave none. Both on the application's main thread only.
    virtual void runScript(const QString& script, const ResultHandler& done) = 0;

    // Replaces the maker (an empty one removes it).
    static void installMaker(const Maker& maker);
    // A new page that hands every console message to `console`; null without a maker.
    static std::unique_ptr<HtmlTextPage> make(const ConsoleHandler& console);
};
