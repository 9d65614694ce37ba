#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QJsonObject>

// Reading of the engine's DevTools messages. A reply carrying a large body
// ("result"."body", with "base64Encoded") is never turned into a JSON value
// whole: the body's bytes are cut out of the message, the rest is parsed, and
// the body is decoded once straight from the message.
namespace DevToolsBodyReply {

// Messages from this size on are searched for a body string to cut out.
inline constexpr qsizetype LargeMessageBytes = 64 * 1024;

struct Message
{
    QJsonObject object;       // the message, without the body text when it was cut out
    qsizetype bodyBegin = -1; // the cut-out body text in the message
    qsizetype bodyEnd = -1;
    bool bodyCut() const { return bodyBegin >= 0; }
};

// False when the bytes are not one JSON object. Messages from
// `largeMessageBytes` on are searched for a body to cut out.
bool read(const QByteArray& bytes, Message* message, qsizetype largeMessageBytes = LargeMessageBytes);
// The decoded body of a reply's result (its "body" string, cut out or not).
QByteArray body(const QByteArray& bytes, const Message& message, const QJsonObject& result);

// The bytes of "result"."body" in a message when that string holds no escape
// sequence (a base64 body never does); false also when the message's brackets
// do not balance.
bool findResultBody(QByteArrayView text, qsizetype* begin, qsizetype* end);
// Decodes well-formed base64 (length a multiple of four, padding only at the
// end); false for anything else.
bool decodeStrictBase64(QByteArrayView text, QByteArray* out);
// Base64 in any form QByteArray::fromBase64 reads, or text as it is.
QByteArray decodeBody(QByteArrayView text, bool base64);

} // namespace DevToolsBodyReply
