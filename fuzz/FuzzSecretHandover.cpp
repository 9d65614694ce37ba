// A child's reading of the secret hand-over its parent wrote into a pipe. An
// accepted hand-over is within the size bound and holds only well-formed names;
// written out again it has the same size and reads back to the same secrets.

#include "fuzz/FuzzTarget.h"

#include "core/process/SecretHandover.h"

QUORVEX_FUZZ_TARGET(fuzzSecretHandover)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::optional<SecretHandover::Secrets> secrets = SecretHandover::decode(bytes);
    if (!secrets)
        return 0;
    FUZZ_CHECK(bytes.size() <= SecretHandover::MaximumBytes, "an over-long hand-over accepted");
    const QByteArray again = SecretHandover::encode(*secrets);
    FUZZ_CHECK(again.size() == bytes.size(), "an accepted hand-over written out again differs in size");
    FUZZ_CHECK(SecretHandover::decode(again) == secrets, "an accepted hand-over does not read back alike");
    for (auto it = secrets->cbegin(); it != secrets->cend(); ++it) {
        FUZZ_CHECK(!it.key().isEmpty() && it.key().size() <= SecretHandover::MaximumNameLength,
                   "a name out of bounds accepted");
        for (const char c : it.key())
            FUZZ_CHECK((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_', "a malformed name accepted");
    }
    return 0;
}
