// The page snapshot script: run in its own world of the main frame, it gives
// the JSON text of the page's safe addresses and its embedded data scripts,
// bounded before anything leaves the page.

#include "browser/social/SocialPostCapture.h"

#include "core/services/ServiceSettings.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

// "%1" is the JSON array of [platform, lower-case domain] pairs.
constexpr char SnapshotScriptSource[] = R"JS((function () {
  const domains = %1;
  const sourceLimit = 2097152;
  const encodedLimit = 7340032;
  const scanBudget = 16777216;
  const examinedLimit = 512;
  const keptLimit = 128;
  const dataIds = ['__UNIVERSAL_DATA_FOR_REHYDRATION__', 'SIGI_STATE', '__NEXT_DATA__'];
  const encoder = new TextEncoder();
  const utf8Size = (text) => encoder.encode(text).length;
  const diagnostics = [];
  const diagnose = (code) => {
    if (!diagnostics.some((entry) => entry.code === code))
      diagnostics.push({code: code});
  };
  const safeUrl = (text) => {
    if (typeof text !== 'string' || text.length > 8192)
      return '';
    let url;
    try {
      url = new URL(text);
    } catch (error) {
      return '';
    }
    if ((url.protocol !== 'http:' && url.protocol !== 'https:') || url.username !== '' || url.password !== '')
      return '';
    const host = url.hostname.toLowerCase();
    let platform = '';
    for (const [name, domain] of domains) {
      if (domain !== '' && (host === domain || host.endsWith('.' + domain))) {
        platform = name;
        break;
      }
    }
    if (platform === '')
      return '';
    const kept = [];
    if (platform === 'facebook') {
      for (const key of ['story_fbid', 'v', 'id']) {
        for (const value of url.searchParams.getAll(key))
          kept.push([key, value]);
      }
    }
    url.hash = '';
    url.search = '';
    if (kept.length > 0)
      url.search = new URLSearchParams(kept).toString();
    return url.href;
  };
  const canonical = document.querySelector('link[rel="canonical"]');
  const og = document.querySelector('meta[property="og:url"]');
  const scripts = [];
  let keptTotal = 0;
  let work = 0;
  const elements = document.scripts;
  for (let index = 0; index < elements.length && index < examinedLimit; ++index) {
    const element = elements[index];
    const type = (element.getAttribute('type') || '').slice(0, 128).toLowerCase();
    const id = element.getAttribute('id') || '';
    if (type !== 'application/json' && type !== 'application/ld+json' && !dataIds.includes(id))
      continue;
    if (scripts.length >= keptLimit) {
      diagnose('script_count_limit');
      break;
    }
    const text = element.textContent || '';
    if (text.length > sourceLimit) {
      diagnose('script_size_limit');
      continue;
    }
    if (work + 3 * text.length > scanBudget) {
      diagnose('source_scan_budget');
      break;
    }
    const size = utf8Size(text);
    work += size;
    if (size > sourceLimit) {
      diagnose('script_size_limit');
      continue;
    }
    if (work + 6 * text.length + 2048 > scanBudget) {
      diagnose('source_scan_budget');
      break;
    }
    const entry = {
      id: id.slice(0, 256),
      type: type === 'application/ld+json' ? 'application/ld+json' : 'application/json',
      text: text
    };
    const entrySize = utf8Size(JSON.stringify(entry));
    work += entrySize;
    if (keptTotal + entrySize > encodedLimit) {
      diagnose('snapshot_size_limit');
      continue;
    }
    scripts.push(entry);
    keptTotal += entrySize;
  }
  if (elements.length > examinedLimit)
    diagnose('script_scan_limit');
  return JSON.stringify({
    url: safeUrl(String(location.href)),
    canonicalUrl: canonical ? safeUrl(canonical.href) : '',
    ogUrl: og ? safeUrl(og.getAttribute('content') || '') : '',
    observedAtUtc: new Date().toISOString(),
    scripts: scripts,
    dom: [],
    captureStatus: 'captured',
    captureDiagnostics: diagnostics
  });
})())JS";

} // namespace

// The script looks at the first 512 script elements and keeps up to 128. Their encoded entries may
// total 7340032 bytes, which leaves 1048576 below the ticket's limit for addresses and
// diagnostics. Before each costly encoding it reserves the worst case from the scan budget: three
// UTF-8 bytes per text unit, then six per unit for JSON escapes, plus 2048 for the entry's other
// parts. An oversized script is skipped, whereas an exhausted budget ends the scan. A changed
// limit here has to be weighed against the limits in SocialPostCapture.
QString SocialPostCapture::snapshotScript()
{
    // An array of pairs rather than an object, since the script walks it in order and the first
    // domain that equals the host or is a parent of it decides the platform.
    QJsonArray domains;
    // The platform name matters beyond the match: for "facebook" the script keeps the query keys
    // story_fbid, v and id, while other platforms lose the whole query. With a Facebook host,
    // "/watch?v=5&ref=x#t" becomes "/watch?v=5". A host matching none of the domains yields an
    // empty address.
    for (const auto& [platform, setting] : {std::pair{"facebook", ServiceSettings::SocialFacebookDomain},
                                            std::pair{"instagram", ServiceSettings::SocialInstagramDomain},
                                            std::pair{"tiktok", ServiceSettings::SocialTiktokDomain}}) {
        // Lower case is required because the script compares with a lowered host name. An empty
        // setting is still sent, and the script skips it.
        domains.append(QJsonArray{QString::fromLatin1(platform), ServiceSettings::value(setting).toLower()});
    }
    // Compact JSON is also a valid JavaScript array literal, with quotes in the settings already
    // escaped. arg() replaces the lowest numbered marker wherever it stands, so the script text
    // must not contain a percent sign followed by a digit anywhere but in the domains line.
    return QString::fromUtf8(SnapshotScriptSource)
        .arg(QString::fromUtf8(QJsonDocument(domains).toJson(QJsonDocument::Compact)));
}
