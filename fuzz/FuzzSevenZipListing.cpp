// The technical listing of 7zz: names and sizes that come from an archive. A
// listing that is accepted must hold only items with a path and a known size
// form, and must read back the same when it is written out again in 7zz's form.

#include "fuzz/FuzzTarget.h"

#include "core/archive/SevenZipListing.h"

namespace {

// One field as 7zz writes it: a value with line breaks between braces.
QByteArray fuzzListingField(const char* key, const QString& value)
{
    const QByteArray bytes = value.toUtf8();
    if (bytes.contains('\n'))
        return QByteArray(key) + " = \n{\n" + bytes + "\n}\n";
    return QByteArray(key) + " = " + bytes + '\n';
}

QByteArray fuzzListingText(const SevenZipListing& listing)
{
    QByteArray text = "--\nPath = archive\n" + fuzzListingField("Type", listing.type) + "\n----------\n";
    for (const SevenZipListedItem& item : listing.items) {
        text += fuzzListingField("Path", item.path);
        text += QByteArray("Folder = ") + (item.folder ? "+" : "-") + '\n';
        text += "Size = " + (item.size < 0 ? QByteArray() : QByteArray::number(item.size)) + '\n';
        const char* type = item.link ? "l" : item.special ? "p" : item.folder ? "d" : "-";
        text += QByteArray("Attributes =  ") + type + "rw-r--r--\n";
        text += QByteArray("Encrypted = ") + (item.encrypted ? "+" : "-") + '\n';
        text += fuzzListingField("Method", item.method) + '\n';
    }
    return text;
}

} // namespace

QUORVEX_FUZZ_TARGET(fuzzSevenZipListing)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    SevenZipListing listing;
    QString error;
    if (!SevenZipListing::parse(bytes, &listing, &error)) {
        FUZZ_CHECK(!error.isEmpty(), "a refused listing without a reason");
        return 0;
    }
    for (const SevenZipListedItem& item : listing.items) {
        FUZZ_CHECK(!item.path.isEmpty() && !item.path.contains(QLatin1Char('\n')), "an item without a sound path");
        FUZZ_CHECK(item.size >= -1, "an item with a negative size");
        FUZZ_CHECK(!(item.link && item.special), "an item both link and special");
    }
    SevenZipListing again;
    FUZZ_CHECK(SevenZipListing::parse(fuzzListingText(listing), &again, &error), "a written listing is refused");
    FUZZ_CHECK(again.type == listing.type && again.items.size() == listing.items.size(),
               "a written listing reads back otherwise");
    for (qsizetype i = 0; i < listing.items.size(); ++i) {
        const SevenZipListedItem& a = listing.items.at(i);
        const SevenZipListedItem& b = again.items.at(i);
        FUZZ_CHECK(a.path == b.path && a.size == b.size && a.folder == b.folder && a.link == b.link &&
                       a.special == b.special && a.encrypted == b.encrypted && a.method == b.method,
                   "an item reads back otherwise");
    }
    return 0;
}
