/*
 * Turns the text of a 7-Zip technical listing into a SevenZipListing, or refuses it with a reason.
 * parse() splits the output into lines and moves one index, at, through them: past the banner,
 * over the archive block, then from item block to item block. readFields() gathers the keys and
 * values of a block in a hash and leaves at where the block ended; readItem() then turns an item's
 * hash into typed fields with the small value readers.
 */
#include "core/archive/SevenZipListing.h"

#include <QHash>
#include <QRegularExpression>

namespace {

// "Key = Value" or "Key =" (an empty value); a key is words of letters and digits.
bool splitListingLine(const QByteArray& line, QByteArray* key, QByteArray* value)
{
    // The first " = " splits the line, so "Path = a = b" gives the key "Path" and the value "a =
    // b".
    qsizetype separator = line.indexOf(" = ");
    if (separator < 0 && line.endsWith(" ="))
        separator = line.size() - 2;
    if (separator <= 0)
        return false;
    *key = line.left(separator);
    *value = separator + 3 <= line.size() ? line.mid(separator + 3) : QByteArray();
    // "Packed Size" passes, while "ERROR: x = y" fails on its colon, so such a message is not
    // taken for a field. The key and value are already written when this refuses.
    static const QRegularExpression keyForm(QStringLiteral("^[A-Za-z][A-Za-z0-9]*( [A-Za-z0-9]+)*$"));
    return keyForm.match(QString::fromLatin1(*key)).hasMatch();
}

bool listingFail(QString* error, const QString& reason)
{
    if (error)
        *error = QStringLiteral("the 7-Zip listing does not fit: ") + reason;
    return false;
}

// "+" or "-".
bool listingFlag(const QByteArray& value, bool* flag)
{
    if (value != "+" && value != "-")
        return false;
    *flag = value == "+";
    return true;
}

bool listingSize(const QByteArray& value, qint64* size)
{
    // -1 comes only from an empty value: a written "-1" fails the digit check below.
    if (value.isEmpty()) {
        *size = -1;
        return true;
    }
    // Eighteen digits stay below the qint64 maximum of 9223372036854775807, which has nineteen, so
    // the conversion cannot overflow.
    if (value.size() > 18)
        return false;
    for (const char c : value)
        if (c < '0' || c > '9')
            return false;
    *size = value.toLongLong();
    return true;
}

// Windows attribute letters, then optionally a space and the Unix mode text.
bool listingAttributes(const QByteArray& value, SevenZipListedItem* item)
{
    static const QRegularExpression form(QStringLiteral("^([A-Z]*)(?: ([-a-z])[-rwxsStT]{9})?$"));
    const QRegularExpressionMatch match = form.match(QString::fromLatin1(value));
    if (!match.hasMatch())
        return false;
    const QString type = match.captured(2);
    // A folder mark already set from "Folder" is kept; the letter D or the Unix type d can add one
    // but not take it away.
    item->folder = item->folder || match.captured(1).contains(QLatin1Char('D')) || type == QLatin1String("d");
    item->link = type == QLatin1String("l");
    // "A prw-r--r--" has the type "p" and is special; a value with no Unix mode has an empty type
    // and is neither link nor special.
    item->special = !type.isEmpty() && type != QLatin1String("-") && type != QLatin1String("d") && !item->link;
    return true;
}

// The "Key = Value" lines of one block, from at up to the empty line that ends it
// (at is left on it). A value 7zz spreads over lines ("Key = ", then "{", the
// lines, "}") ends at the first line that is "}": a value holding such a line of
// its own leaves lines behind that fit nowhere, so the listing is refused.
bool readFields(const QList<QByteArray>& lines, qsizetype* at, qsizetype end, QHash<QByteArray, QByteArray>* values,
                const QString& block, QString* error)
{
    for (; *at < end && !lines.at(*at).isEmpty(); ++*at) {
        QByteArray key;
        QByteArray value;
        if (!splitListingLine(lines.at(*at), &key, &value))
            return listingFail(error, block + QStringLiteral(" has a line without a key: ") +
                                          QString::fromUtf8(lines.at(*at)));
        // insert() would replace the earlier value without a word, so a second "Size" could
        // override the first.
        if (values->contains(key))
            return listingFail(error, block + QStringLiteral(" gives a key twice: ") + QString::fromUtf8(key));
        if (value.isEmpty() && *at + 1 < end && lines.at(*at + 1) == "{") {
            QList<QByteArray> spread;
            for (*at += 2; *at < end && lines.at(*at) != "}"; ++*at)
                spread.append(lines.at(*at));
            if (*at >= end)
                return listingFail(error, block + QStringLiteral(" has a value that is not closed: ") +
                                              QString::fromUtf8(key));
            value = spread.join('\n');
        }
        values->insert(key, value);
    }
    return true;
}

bool readItem(const QHash<QByteArray, QByteArray>& values, SevenZipListedItem* item, QString* error)
{
    for (const char* required : {"Path", "Size", "Attributes", "Encrypted"})
        if (!values.contains(required))
            return listingFail(error, QStringLiteral("an item lacks ") + QLatin1String(required));
    item->path = QString::fromUtf8(values.value("Path"));
    if (item->path.isEmpty() || item->path.contains(QLatin1Char('\n')))
        return listingFail(error, QStringLiteral("an item has no path on one line"));
    if (!listingSize(values.value("Size"), &item->size))
        return listingFail(error, QStringLiteral("an item size is not a number: ") + item->path);
    // This must come before listingAttributes(), which adds to the folder mark: run later, a "-"
    // here would wipe out a folder found by its attributes.
    if (values.contains("Folder") && !listingFlag(values.value("Folder"), &item->folder))
        return listingFail(error, QStringLiteral("an item's folder mark is neither + nor -: ") + item->path);
    if (!listingAttributes(values.value("Attributes"), item))
        return listingFail(error, QStringLiteral("an item's attributes are of an unknown form: ") + item->path);
    if (!listingFlag(values.value("Encrypted"), &item->encrypted))
        return listingFail(error, QStringLiteral("an item's encryption mark is neither + nor -: ") + item->path);
    item->method = QString::fromUtf8(values.value("Method"));
    return true;
}

} // namespace

// The listing is emptied first and filled as items are read, so after a false return it can hold
// the items before the bad one; only a true result makes it complete.
bool SevenZipListing::parse(const QByteArray& output, SevenZipListing* listing, QString* error)
{
    *listing = SevenZipListing();
    if (output.contains('\r') || output.contains('\0'))
        return listingFail(error, QStringLiteral("it holds a carriage return or a NUL byte"));
    // split() leaves one empty piece after the final line end.
    const QList<QByteArray> lines = output.split('\n');
    // end is the index of that last empty piece: "a\n\n" gives three pieces and end 2. An empty
    // output gives one piece and end 0, and is refused for its missing archive block.
    const qsizetype end = lines.size() - 1;
    if (!lines.at(end).isEmpty())
        return listingFail(error, QStringLiteral("the output does not end with a line end"));
    qsizetype at = lines.indexOf("--");
    if (at < 0)
        return listingFail(error, QStringLiteral("no archive block"));
    ++at;
    QHash<QByteArray, QByteArray> archive;
    if (!readFields(lines, &at, end, &archive, QStringLiteral("the archive block"), error))
        return false;
    if (!archive.contains("Type") || !archive.contains("Path"))
        return listingFail(error, QStringLiteral("the archive block lacks its type or path"));
    listing->type = QString::fromUtf8(archive.value("Type"));
    // The empty line that ends the archive block, then the separator.
    if (at + 1 >= end || lines.at(at + 1) != "----------")
        return listingFail(error, QStringLiteral("no item separator after the archive block"));
    at += 2;
    // Item blocks, each ended by an empty line; the output ends after the last.
    while (at < end) {
        // A second empty line between blocks is refused here too, since each block must begin
        // right after the one that ended the last.
        if (!lines.at(at).startsWith("Path = "))
            return listingFail(error, QStringLiteral("a block does not start with its path"));
        QHash<QByteArray, QByteArray> values;
        if (!readFields(lines, &at, end, &values, QStringLiteral("an item"), error))
            return false;
        if (at >= end)
            return listingFail(error, QStringLiteral("the last item is not ended by an empty line"));
        ++at;
        SevenZipListedItem item;
        if (!readItem(values, &item, error))
            return false;
        listing->items.append(item);
    }
    return true;
}
