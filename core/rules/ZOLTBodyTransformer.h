#pragma once

#include "core/rules/ZOLTRuleTypes.h"
#include "velmo_lib_export.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QVariantList>
#include <QVariantMap>

// One body transform: a text or regular expression to find and the text put
// literally in place of each match, from the action of a matched rule.
struct VELMO_LIB_EXPORT ZOLTBodyTransformSpec
{
    enum Mode : qint32 {
        Exact = 0,
        Regex = 1,
    };

    QString ruleId;
    QString ruleName;
    QString action; // "TranslateBeforeUpload" or "TranslateOnReceive"
    qint32 priority = 0;
    Mode mode = Exact;
    QString pattern;     // never empty in a spec made by parseSpec
    QString replacement; // inserted literally, also in Regex mode
    bool caseSensitive = true;

    // "ruleId", "ruleName", "action", "priority", "mode" ("exact" or "regex"),
    // "pattern", "replacement", "caseSensitive": the transform entries that the
    // page scripts apply.
    QVariantMap toVariantMap() const;
};

struct ZOLTBodyTransformResult
{
    bool ok = false;      // every spec applied and the output delivered
    bool changed = false; // text: output differs from input; file: a replacement was made
    qint64 replacements = 0;
    qint64 inputBytes = 0;
    qint64 outputBytes = 0; // set only on success
    QString error;
};

// Text replacement in request and response bodies, asked for by the actions
// TranslateBeforeUpload and TranslateOnReceive: checks their options ("mode",
// "pattern", "replacement", "case_sensitive"), turns them into specs and
// applies specs in order to a text or, streaming in 262,144-byte reads, from a
// body file to an output file. No state: any thread, any number of calls at
// once as long as they share no output file.
class VELMO_LIB_EXPORT ZOLTBodyTransformer
{
public:
    ZOLTBodyTransformer() = delete;

    static constexpr qint64 ReadBytes = 262144;

    // True when the options describe a usable replacement; otherwise false with
    // the first fault in *error (when given).
    static bool validateOptions(const QJsonObject& options, QString* error = nullptr);
    static bool parseSpec(const ZOLTRuleMatch& match, const ZOLTRuleAction& action, ZOLTBodyTransformSpec* spec,
                          QString* error = nullptr);
    // "text/...", a type naming JSON, XML or JavaScript, form-encoded data and
    // GraphQL count as text; parameters after ";" are ignored.
    static bool isTextContentType(const QString& contentType);
    static ZOLTBodyTransformResult transformText(const QString& input, const QList<ZOLTBodyTransformSpec>& specs,
                                                 QString* output);
    // Exact case-sensitive specs work on the bytes of any body; regular
    // expressions and case-insensitive specs need a text content type and valid
    // UTF-8. The input and output paths must differ. Stages between specs live
    // in a temporary folder removed by the call.
    static ZOLTBodyTransformResult transformFile(const QString& inputPath, const QString& outputPath,
                                                 const QString& contentType, const QList<ZOLTBodyTransformSpec>& specs);
    static QVariantList toVariantList(const QList<ZOLTBodyTransformSpec>& specs);
};
