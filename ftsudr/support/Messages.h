#pragma once

// Message layouts that several statements of the plug-in share, and the moves
// of texts into and out of their fields.

#include "ftsudr/support/FBUtils.h"
#include "ftsudr/support/FtsUdr.h"

#include <firebird/Message.h>

#include <cstring>
#include <string>
#include <string_view>

namespace FtsUDR {

// One metadata name.
FB_MESSAGE(NameMessage, Firebird::ThrowStatusWrapper, (FB_INTL_VARCHAR(MaxMetaNameBytes, CharSetUtf8), name));

// Two metadata names, such as a relation and one of its fields.
FB_MESSAGE(TwoNamesMessage, Firebird::ThrowStatusWrapper,
           (FB_INTL_VARCHAR(MaxMetaNameBytes, CharSetUtf8), first)(FB_INTL_VARCHAR(MaxMetaNameBytes, CharSetUtf8),
                                                                   second));

// The one column of "SELECT COUNT(*) AS CNT".
FB_MESSAGE(CountMessage, Firebird::ThrowStatusWrapper, (FB_INTEGER, cnt));

// Puts a name into a name field, not NULL; a name longer than the field is
// refused first with "<kind> name is longer than 252 bytes".
template <unsigned N>
void setName(Firebird::ThrowStatusWrapper* status, Firebird::FbVarChar<N>& field, ISC_SHORT& null,
             std::string_view name, const char* kind)
{
    static_assert(N == MaxMetaNameBytes);
    checkMetaName(status, name, kind);
    field.length = ISC_USHORT(name.size());
    std::memcpy(field.str, name.data(), name.size());
    null = FB_FALSE;
}

// Clears a message of one name and puts the name into it.
inline void fillName(Firebird::ThrowStatusWrapper* status, NameMessage& message, std::string_view name,
                     const char* kind)
{
    message.clear();
    setName(status, message->name, message->nameNull, name, kind);
}

// Clears a message of two names and puts the names into it.
inline void fillNames(Firebird::ThrowStatusWrapper* status, TwoNamesMessage& message, std::string_view first,
                      const char* firstKind, std::string_view second, const char* secondKind)
{
    message.clear();
    setName(status, message->first, message->firstNull, first, firstKind);
    setName(status, message->second, message->secondNull, second, secondKind);
}

// The bytes of a VARCHAR field, never past its declared length.
template <unsigned N> std::string_view textOf(const Firebird::FbVarChar<N>& field)
{
    return std::string_view(field.str, field.length < N ? field.length : N);
}

// The text of a VARCHAR field that may be NULL; empty for NULL.
template <unsigned N> std::string textOf(const Firebird::FbVarChar<N>& field, ISC_SHORT null)
{
    return null ? std::string() : std::string(textOf(field));
}

// Writes a text into a VARCHAR field in UTF8, not NULL. The engine holds N
// bytes and N / 4 characters there: a longer text is cut after its last whole
// character that fits both.
template <unsigned N> void setText(Firebird::FbVarChar<N>& field, ISC_SHORT& null, std::string_view text)
{
    const std::string_view fitting = utf8Prefix(text, N, N / 4);
    field.length = ISC_USHORT(fitting.size());
    std::memcpy(field.str, fitting.data(), fitting.size());
    null = FB_FALSE;
}

// A BOOLEAN field, not NULL.
inline void setBoolean(FB_BOOLEAN& field, ISC_SHORT& null, bool value)
{
    field = value ? FB_TRUE : FB_FALSE;
    null = FB_FALSE;
}

// Runs a statement that counts, prepared on its first use, with the filled
// input message; true when it counted more than zero.
template <class Input>
bool countAboveZero(Firebird::ThrowStatusWrapper* status, Firebird::IMaster* master, CachedStatement& statement,
                    Firebird::IAttachment* attachment, Firebird::ITransaction* transaction, unsigned sqlDialect,
                    const char* sql, unsigned flags, Input& input)
{
    CountMessage output(status, master);
    Firebird::IStatement* prepared = statement.prepare(status, attachment, transaction, sqlDialect, sql, flags);
    bool above = false;
    forEachRow(status, prepared, transaction, input.getMetadata(), input.getData(), output.getMetadata(),
               output.getData(), [&] {
                   above = !output->cntNull && output->cnt > 0;
                   return false;
               });
    return above;
}

} // namespace FtsUDR
