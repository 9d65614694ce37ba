"""The stand-in's two web archives: a few captures of its own for any address.

  GET /cdx/search/cdx?url=<u>&...          the Wayback Machine's CDX search (JSON output,
                                           "from"/"to" as yyyyMMdd, paged by "resumeKey")
  GET /textsearch?versionHistory=<u>&...   the Portuguese archive's text search ("from"/"to"
                                           as yyyyMMddHHmmss, paged by "offset" and "next_page")
  GET /web/<stamp>/<u>, /noFrame/replay/<stamp>/<u>, /wayback/<stamp>/<u>
                                           a page that stands for the capture

Each archive holds the captures() of every address, PAGE_SIZE to a page, so that
paging can be walked too.
"""

import base64
import datetime
import hashlib
import html
import json
import urllib.parse

RECENT_DAYS = 10


def captures():
    """The four stamps: three fixed ones and one RECENT_DAYS days before today (UTC), which the
    panel's first search, over the last three months, finds."""
    recent = datetime.datetime.now(datetime.timezone.utc).date() - datetime.timedelta(days=RECENT_DAYS)
    return ["20190314092653", "20210702154210", "20230911071502", recent.strftime("%Y%m%d") + "183344"]
PAGE_SIZE = 2
SEARCH_PATHS = ("/cdx/search/cdx", "/textsearch")
REPLAY_PREFIXES = ("/web/", "/noFrame/replay/", "/wayback/")
CDX_FIELDS = ["urlkey", "timestamp", "original", "statuscode", "mimetype", "digest"]


def is_archive_path(path):
    return path in SEARCH_PATHS or path.startswith(REPLAY_PREFIXES)


def _digest(url, stamp):
    return base64.b32encode(hashlib.sha1(("%s %s" % (stamp, url)).encode()).digest()).decode()


def _urlkey(url):
    parts = urllib.parse.urlsplit(url)
    host = ",".join(reversed((parts.hostname or "").split(".")))
    return "%s)%s" % (host, parts.path or "/") + ("?" + parts.query if parts.query else "")


def _captures(url, first, last):
    """The stamps of the captures of the address between the two bounds (texts of 14 digits)."""
    return [stamp for stamp in captures() if url and (not first or stamp >= first) and (not last or stamp <= last)]


def _query(target):
    return dict(urllib.parse.parse_qsl(urllib.parse.urlsplit(target).query, keep_blank_values=True))


def _start(value):
    return value if value.isdigit() and int(value) >= 0 else None


def cdx(target):
    """The CDX answer (a JSON array) to the request target."""
    query = _query(target)
    url = query.get("url", "")
    first = query.get("from", "")[:8]
    last = query.get("to", "")[:8]
    stamps = _captures(url, first and first + "000000", last and last + "235959")
    key = query.get("resumeKey", "")
    start = _start(key[len("standin-"):]) if key.startswith("standin-") else (0 if not key else None)
    if start is None:
        return [CDX_FIELDS]
    start = int(start)
    rows = [[_urlkey(url), stamp, url, "200", "text/html", _digest(url, stamp)]
            for stamp in stamps[start:start + PAGE_SIZE]]
    answer = [CDX_FIELDS] + rows
    if start + PAGE_SIZE < len(stamps):
        answer += [[], ["standin-%d" % (start + PAGE_SIZE)]]
    return answer


def text_search(target, origin):
    """The text-search answer (a JSON object) to the request target; links on the origin."""
    query = _query(target)
    url = query.get("versionHistory", "")
    offset = int(_start(query.get("offset", "0")) or 0)
    stamps = _captures(url, query.get("from", ""), query.get("to", ""))
    items = [{
        "title": "Stand-in capture of %s" % url,
        "originalURL": url,
        "linkToArchive": "%s/wayback/%s/%s" % (origin, stamp, url),
        "linkToNoFrame": "%s/noFrame/replay/%s/%s" % (origin, stamp, url),
        "tstamp": stamp,
        "mimeType": "text/html",
        "statusCode": 200,
        "digest": _digest(url, stamp),
    } for stamp in stamps[offset:offset + PAGE_SIZE]]
    answer = {"serviceName": "StandInTextSearch", "response_items": items}
    if offset + PAGE_SIZE < len(stamps):
        following = [("versionHistory", url)]
        following += [(name, query[name]) for name in ("from", "to") if name in query]
        following += [("maxItems", query.get("maxItems", "100")), ("offset", str(offset + PAGE_SIZE)),
                      ("prettyPrint", "false")]
        answer["next_page"] = "%s/textsearch?%s" % (
            origin, urllib.parse.urlencode(following, quote_via=urllib.parse.quote, safe=""))
    return answer


def replay_page(path):
    """The page that stands for a capture: its address and time."""
    rest = next(path[len(prefix):] for prefix in REPLAY_PREFIXES if path.startswith(prefix))
    stamp, _, url = rest.partition("/")
    stamp = stamp[:14]
    when = "%s-%s-%s %s:%s:%s UTC" % (stamp[0:4], stamp[4:6], stamp[6:8], stamp[8:10], stamp[10:12], stamp[12:14])
    url = html.escape(urllib.parse.unquote(url))
    return ("<!DOCTYPE html><html><head><title>Archived: %s</title></head><body>"
            "<h1>Stand-in web archive</h1><p id=\"capture\">Capture of <b>%s</b> taken %s.</p>"
            "<p>A page of the local stand-in, not of the address.</p></body></html>" % (url, url, when)).encode()


def answer(handler):
    """Answers a GET of an archive path on the handler: (status, body, content type).
    The first word of the data folder's "web-archive-mode" file makes the searches
    fail: "500", or "invalid" (a body that is not JSON)."""
    path = handler.path.split("?", 1)[0]
    if path in SEARCH_PATHS:
        mode = handler.mode("web-archive-mode")
        if mode == "500":
            return 500, b'{"error": "stand-in archive failure"}', "application/json"
        if mode == "invalid":
            return 200, b"stand-in archive is busy", "text/plain"
        if path == "/textsearch":
            body = text_search(handler.path, handler.server.origin())
        else:
            body = cdx(handler.path)
        return 200, json.dumps(body).encode(), "application/json"
    return 200, replay_page(handler.path), "text/html; charset=utf-8"
