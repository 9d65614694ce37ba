// The reading of what openssl prints of a time-stamp token: the signer's
// subject and issuer and the time the token states. What is read holds no control or
// direction-format character and stays within its bound.

#include "fuzz/FuzzTarget.h"

#include "core/sealing/TimestampText.h"

namespace {

bool shownSafely(const QString& text)
{
    for (const char32_t code : text.toUcs4()) {
        const QChar::Category category = QChar::category(code);
        if (category == QChar::Other_Control || category == QChar::Other_Format || category == QChar::Separator_Line ||
            category == QChar::Separator_Paragraph)
            return false;
    }
    return true;
}

} // namespace

QUORVEX_FUZZ_TARGET(fuzzTimestampText)
{
    const QByteArray output(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString subject = TimestampText::subject(output);
    FUZZ_CHECK(subject.size() <= TimestampText::SubjectLimit + 1, "an over-long subject");
    FUZZ_CHECK(shownSafely(subject), "a subject with a control or direction character");
    const QString issuer = TimestampText::issuer(output);
    FUZZ_CHECK(issuer.size() <= TimestampText::SubjectLimit + 1, "an over-long issuer");
    FUZZ_CHECK(shownSafely(issuer), "an issuer with a control or direction character");
    const QString time = TimestampText::stampTime(output);
    FUZZ_CHECK(time.size() <= TimestampText::TimeLimit + 1, "an over-long time");
    FUZZ_CHECK(shownSafely(time), "a time with a control or direction character");
    return 0;
}
