#pragma once

#include "core/rules/ZOLTBodyTransformer.h"

#include <QRegularExpression>
#include <QString>
#include <QStringView>

#include <functional>

// One spec applied to a text that arrives in pieces: what may still become
// part of a match stays pending until the next piece. Internal to the body
// transformer.
class ZOLTStreamingTextTransform
{
public:
    // Receives the output in order; false stops the transform.
    using Sink = std::function<bool(QStringView piece)>;

    explicit ZOLTStreamingTextTransform(const ZOLTBodyTransformSpec& spec);

    // Works through pending; with final set nothing stays pending. False when
    // the sink refused a piece or, in Regex mode, a match was empty (*error).
    bool consume(bool final, const Sink& sink, QString* error);

    QString pending;
    qint64 replacements = 0;

private:
    bool consumeExact(bool final, const Sink& sink);
    bool consumeRegex(bool final, const Sink& sink, QString* error);

    ZOLTBodyTransformSpec m_spec;
    QRegularExpression m_expression;
};
