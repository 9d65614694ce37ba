// The rule packages' strict JSON reader: an accepted text is one object without
// a member name twice, and the object written out again is accepted again and
// reads back unchanged.

#include "fuzz/FuzzTarget.h"

#include "shared/rulepackages/RulePackageSupport.h"

#include <QJsonDocument>

QUORVEX_FUZZ_TARGET(fuzzRulePackageJson)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const auto object = RulePackageSupport::object(bytes, 65536);
    if (!object)
        return 0;
    FUZZ_CHECK(!bytes.isEmpty() && bytes.size() <= 65536, "a text beyond the limit accepted");
    const QByteArray again = QJsonDocument(*object).toJson(QJsonDocument::Compact);
    const auto reread = RulePackageSupport::object(again, again.size());
    FUZZ_CHECK(reread && *reread == *object, "an accepted object that does not read back");
    return 0;
}
