"""Facebook pages that deliver a video's description as prefetched data whose
result data is the video object itself: the object is wrapped under "video",
where yt-dlp's own extractor reads it. Only the extractor's in-memory copy of
the page changes; URLs, media values and cookies stay as they are."""

import html.parser
import json
import re
import urllib.parse

from yt_dlp.extractor.facebook import FacebookIE

__all__ = []

_DOMAIN = 'facebook.com'
_ASYNC_PATH = '/video/tahoe/async/'
_EXCLUDED_KEYS = ('video', 'event', 'nodes', 'node', 'mediaset')
_DELIVERY_OBJECTS = ('videoDeliveryResponseFragment', 'videoDeliveryLegacyFields')
_DELIVERY_TEXTS = ('playable_url', 'playable_url_quality_hd', 'dash_manifest')


def _platform_url(url):
    try:
        parsed = urllib.parse.urlsplit(url)
        host = (parsed.hostname or '').lower()
    except ValueError:
        return False
    if parsed.scheme not in ('https', 'http'):
        return False
    return host == _DOMAIN or host.endswith('.' + _DOMAIN)


class _ScriptFinder(html.parser.HTMLParser):
    """The bodies of "script" elements with a "data-sjs" attribute, as
    absolute (start, end) character positions in the page."""

    def __init__(self, page):
        super().__init__(convert_charrefs=False)
        self._line_starts = [0] + [m.end() for m in re.finditer('\n', page)]
        self._body_start = None
        self.candidates = []

    def _position(self):
        line, column = self.getpos()
        return self._line_starts[line - 1] + column

    def handle_starttag(self, tag, attrs):
        if tag != 'script':
            return
        if any(name == 'data-sjs' for name, _ in attrs):
            self._body_start = self._position() + len(self.get_starttag_text() or '')
        else:
            self._body_start = None

    def handle_endtag(self, tag):
        if tag == 'script' and self._body_start is not None:
            self.candidates.append((self._body_start, self._position()))
            self._body_start = None


def _id_text(value):
    if isinstance(value, bool):
        return 'true' if value else 'false'
    return str(value)


def _matches(data, video_id):
    if not isinstance(data, dict):
        return False
    if any(key in data for key in _EXCLUDED_KEYS):
        return False
    ids = [data[key] for key in ('id', 'videoId') if data.get(key) is not None]
    if not ids or any(_id_text(value) != video_id for value in ids):
        return False
    if data.get('__typename', 'Video') != 'Video':
        return False
    if any(isinstance(data.get(key), dict) and data.get(key) for key in _DELIVERY_OBJECTS):
        return True
    return any(isinstance(data.get(key), str) and data.get(key) for key in _DELIVERY_TEXTS)


def _children(value):
    if isinstance(value, dict):
        return list(value.values())
    if isinstance(value, list):
        return list(value)
    return []


def _reshape(document, video_id):
    count = 0
    pending = [document]
    while pending:
        value = pending.pop()
        if (isinstance(value, list) and value and isinstance(value[0], str)
                and value[0].startswith('RelayPrefetchedStreamCache')):
            inner = [value]
            while inner:
                item = inner.pop()
                if isinstance(item, dict):
                    bbox = item.get('__bbox')
                    result = bbox.get('result') if isinstance(bbox, dict) else None
                    if isinstance(result, dict) and _matches(result.get('data'), video_id):
                        result['data'] = {'video': result['data']}
                        count += 1
                inner.extend(_children(item))
        pending.extend(_children(value))
    return count


def normalize_webpage(webpage, video_id):
    if not isinstance(webpage, str) or not re.fullmatch(r'[0-9]+', str(video_id)):
        return webpage, 0
    video_id = str(video_id)
    finder = _ScriptFinder(webpage)
    try:
        finder.feed(webpage)
        finder.close()
    except (ValueError, RecursionError):
        return webpage, 0
    replacements = []
    total = 0
    for start, end in finder.candidates:
        try:
            document = json.loads(webpage[start:end])
            count = _reshape(document, video_id)
            if not count:
                continue
            text = json.dumps(document, separators=(',', ':'), ensure_ascii=True).replace('<', '\\u003c')
        except (ValueError, TypeError, RecursionError):
            continue
        replacements.append((start, end, text))
        total += count
    if not replacements:
        return webpage, 0
    parts = []
    position = 0
    for start, end, text in replacements:
        parts.append(webpage[position:start])
        parts.append(text)
        position = end
    parts.append(webpage[position:])
    return ''.join(parts), total


class _QuorvexFacebookIE(FacebookIE, plugin_name='quorvex_facebook'):
    def _download_webpage(self, url_or_request, video_id, *args, **kwargs):
        webpage = super()._download_webpage(url_or_request, video_id, *args, **kwargs)
        url = url_or_request
        if not isinstance(url, str) or not _platform_url(url):
            return webpage
        if _ASYNC_PATH in urllib.parse.urlsplit(url).path or kwargs.get('data') is not None:
            return webpage
        webpage, count = normalize_webpage(webpage, video_id)
        if count:
            self.write_debug(f'Quorvex Facebook compatibility: normalized {count} matching video fragment(s)')
        return webpage
