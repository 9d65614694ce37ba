"""The stand-in report service's documents: a case report and a redacted
evidence report laid out from the report data that the program sends, with
python3-reportlab. Every value is the sender's text, shown as it came."""

import io
import os
import sys
from xml.sax.saxutils import escape

FONT_FOLDER = "/usr/share/fonts/truetype/dejavu"
NOTE = ("Made by the offline stand-in of the report service from the report data it received; "
        "not a report of the maker's service.")


def text(value):
    """The value as a person reads it: booleans as Yes/No, nothing as an empty text."""
    if isinstance(value, bool):
        return "Yes" if value else "No"
    if value is None:
        return ""
    if isinstance(value, (dict, list)):
        return ""
    return str(value)


def with_display(data, key):
    """A time and, when it differs, its display form on a second line."""
    value, display = text(data.get(key)), text(data.get(key + "Display"))
    return value if not display or display == value else value + "\n" + display


def package_rows(detail, sha2_key, sha3_key):
    detail = detail if isinstance(detail, dict) else {}
    return [("File name", text(detail.get("filename"))),
            ("Size (bytes)", text(detail.get("fileSizeBytes"))),
            ("Created", with_display(detail, "creationDate")),
            ("MD5", text(detail.get("md5Hash"))),
            ("SHA-256", text(detail.get(sha2_key))),
            ("SHA3-256", text(detail.get(sha3_key)))]


def case_report(data):
    """Title and sections of a case report: (heading, rows, table) with rows of
    (label, value) and a table of (header, rows) or None."""
    sections = [("Case", [("Case ID", text(data.get("caseId"))),
                          ("Owner", text(data.get("owner"))),
                          ("Created", with_display(data, "creationTime")),
                          ("Closed", with_display(data, "closureTime")),
                          ("Display time zone", text(data.get("displayTimeZone"))),
                          ("Quorvex version", text(data.get("quorvexVersion"))),
                          ("Kept online", text(data.get("tosaveinthecloud"))),
                          ("Report address", text(data.get("url")))], None),
                ("Case package", package_rows(data.get("packageDetail"), "sha2_256Hash", "sha3Hash"), None)]
    acquisitions = data.get("acquisitions") if isinstance(data.get("acquisitions"), list) else []
    if not acquisitions:
        sections.append(("Acquisitions", [("Acquisitions", "None")], None))
    for acquisition in acquisitions:
        acquisition = acquisition if isinstance(acquisition, dict) else {}
        rows = [("Package", text(acquisition.get("name")) or "No package was recorded"),
                ("SHA-256", text(acquisition.get("sha256Hash")))]
        evidences = acquisition.get("evidences") if isinstance(acquisition.get("evidences"), list) else []
        table = (["N.", "Evidence package", "SHA-256"],
                 [[text(e.get("number")), text(e.get("name")), text(e.get("sha256Hash"))]
                  for e in evidences if isinstance(e, dict)])
        if not table[1]:
            rows.append(("Evidence", "No evidence package"))
            table = None
        sections.append(("Acquisition " + text(acquisition.get("number")), rows, table))
    sections += case_file_sections(data)
    return "Case Report", sections


def listed(data, key):
    values = data.get(key) if isinstance(data.get(key), list) else []
    return [value for value in values if isinstance(value, dict)]


def case_file_sections(data):
    """The files attached to the case, then the case files removed from it."""
    sections = []
    attached = listed(data, "caseFiles")
    if not attached:
        sections.append(("Case files", [("Case files", "None")], None))
    for number, entry in enumerate(attached, 1):
        transactions = [text(t.get("name")) + ": " + text(t.get("id"))
                        for t in listed(entry, "blockchainTransactions")]
        rows = [("File name", text(entry.get("fileName"))),
                ("Added", with_display(entry, "addedAt")),
                ("Size (bytes)", text(entry.get("fileSizeBytes"))),
                ("SHA-256", text(entry.get("sha2_256Hash"))),
                ("Package SHA-256", text(entry.get("packageSha2_256Hash"))),
                ("Summary SHA-256", text(entry.get("summarySha2_256Hash"))),
                ("Blockchain time stamp", "\n".join(transactions) or text(entry.get("blockchainStatus")))]
        if entry.get("stampedAt"):
            rows.append(("Time-stamped", with_display(entry, "stampedAt")))
        if text(entry.get("comment")).strip():
            rows.append(("Comment", text(entry.get("comment"))))
        if entry.get("available") is False:
            rows.append(("Stored copy", "Could not be read back whole"))
        sections.append(("Case file %d" % number, rows, None))
    for number, entry in enumerate(listed(data, "removedCaseFiles"), 1):
        deleted = [text(path) for path in entry.get("deletedFiles", []) if isinstance(path, str)] \
            if isinstance(entry.get("deletedFiles"), list) else []
        rows = [("File name", text(entry.get("fileName"))),
                ("Removed", with_display(entry, "removedAt")),
                ("Removed by", text(entry.get("removedBy"))),
                ("Added", with_display(entry, "addedAt")),
                ("Size (bytes)", text(entry.get("fileSizeBytes"))),
                ("SHA-256", text(entry.get("sha2_256Hash"))),
                ("Package SHA-256", text(entry.get("packageSha2_256Hash"))),
                ("Deleted files", "\n".join(deleted)),
                ("Removal", "complete" if entry.get("complete") is True else "incomplete")]
        if text(entry.get("comment")).strip():
            rows.append(("Comment", text(entry.get("comment"))))
        sections.append(("Removed case file %d" % number, rows, None))
    return sections


def evidence_report(data):
    summary = data.get("evidenceSummary") if isinstance(data.get("evidenceSummary"), dict) else {}
    version_key = "quorvexVersion" if "quorvexVersion" in summary else "kalventVersion"
    rows = [("Evidence ID", text(summary.get("id"))),
            ("Type", text(summary.get("type"))),
            ("Description", text(summary.get("description"))),
            ("Taken", with_display(summary, "timestamp")),
            ("Owner", text(summary.get("owner"))),
            ("Version", text(summary.get(version_key)))]
    if text(summary.get("comment")).strip():
        rows.append(("Comment", text(summary.get("comment"))))
    rows += [("Case ID", text(data.get("parentCaseId"))),
             ("Acquisition ID", text(data.get("parentAcquisitionId"))),
             ("Display time zone", text(data.get("displayTimeZone"))),
             ("Kept online", text(data.get("tosaveinthecloud"))),
             ("Report address", text(data.get("url")))]
    return "Evidence Report (redacted)", [
        ("Evidence", rows, None),
        ("Evidence package", package_rows(data.get("packageDetail"), "SHA2_256Hash", "SHA3_256Hash"), None)]


def plain_lines(title, sections):
    """The report as text lines, for a stand-in without reportlab."""
    lines = [title]
    for heading, rows, table in sections:
        lines.append(heading)
        lines += ["  %s: %s" % (label, value.replace("\n", " / ")) for label, value in rows]
        if table:
            lines += ["  " + "  ".join(row) for row in table[1]]
    return lines


def fonts():
    """Regular, bold and monospaced font names: DejaVu (every script the data may
    hold) where fonts-dejavu-core is installed, else the PDF base fonts."""
    from reportlab.pdfbase import pdfmetrics
    from reportlab.pdfbase.ttfonts import TTFont
    files = {"StandinSans": "DejaVuSans.ttf", "StandinSans-Bold": "DejaVuSans-Bold.ttf",
             "StandinMono": "DejaVuSansMono.ttf"}
    try:
        for name, file in files.items():
            if name not in pdfmetrics.getRegisteredFontNames():
                pdfmetrics.registerFont(TTFont(name, os.path.join(FONT_FOLDER, file)))
        return "StandinSans", "StandinSans-Bold", "StandinMono"
    except Exception:  # a missing or unreadable font file
        return "Helvetica", "Helvetica-Bold", "Courier"


def layout(title, sections, app_title):
    """The PDF bytes of the report."""
    from reportlab.lib import colors
    from reportlab.lib.pagesizes import A4
    from reportlab.lib.styles import ParagraphStyle
    from reportlab.lib.units import mm
    from reportlab.platypus import Paragraph, SimpleDocTemplate, Spacer, Table, TableStyle

    regular, bold, mono = fonts()
    accent = colors.HexColor("#203864")
    body = ParagraphStyle("body", fontName=regular, fontSize=9, leading=11.5, wordWrap="CJK")
    label = ParagraphStyle("label", parent=body, fontName=bold)
    # A SHA-256 of 64 digits fits one line of its column.
    digest = ParagraphStyle("digest", parent=body, fontName=mono, fontSize=7, leading=10)
    heading = ParagraphStyle("heading", parent=body, fontName=bold, fontSize=11, leading=14,
                             textColor=colors.white)
    caption = ParagraphStyle("caption", parent=body, fontSize=8, textColor=colors.HexColor("#606060"))
    headline = ParagraphStyle("headline", parent=body, fontName=bold, fontSize=18, leading=22, textColor=accent)

    def cell(value, style):
        return Paragraph(escape(value).replace("\n", "<br/>"), style)

    def looks_like_digest(value):
        return len(value) >= 32 and all(c in "0123456789abcdefABCDEF" for c in value)

    width = A4[0] - 30 * mm
    story = [Paragraph(escape(app_title + " " + title), headline), Spacer(1, 3 * mm), Paragraph(escape(NOTE), caption),
             Spacer(1, 6 * mm)]
    grid = TableStyle([("GRID", (0, 0), (-1, -1), 0.5, colors.HexColor("#606060")),
                       ("VALIGN", (0, 0), (-1, -1), "TOP"),
                       ("SPAN", (0, 0), (-1, 0)), ("BACKGROUND", (0, 0), (-1, 0), accent)])
    for name, rows, table in sections:
        cells = [[cell(name, heading), ""]]
        cells += [[cell(key, label), cell(value, digest if looks_like_digest(value) else body)] for key, value in rows]
        story.append(Table(cells, colWidths=[width * 0.25, width * 0.75], style=grid, repeatRows=1))
        if table:
            header, lines = table
            listed = [[cell(h, label) for h in header]]
            listed += [[cell(n, body), cell(f, body), cell(h, digest)] for n, f, h in lines]
            story += [Spacer(1, 2 * mm),
                      Table(listed, colWidths=[width * 0.08, width * 0.33, width * 0.59], repeatRows=1,
                            style=TableStyle([("GRID", (0, 0), (-1, -1), 0.5, colors.HexColor("#606060")),
                                              ("VALIGN", (0, 0), (-1, -1), "TOP"),
                                              ("BACKGROUND", (0, 0), (-1, 0), colors.HexColor("#d9dfec"))]))]
        story.append(Spacer(1, 5 * mm))

    def footer(canvas, document):
        canvas.saveState()
        canvas.setFont(regular, 8)
        canvas.setFillColor(colors.HexColor("#606060"))
        canvas.drawString(15 * mm, 10 * mm, app_title + " " + title)
        canvas.drawRightString(A4[0] - 15 * mm, 10 * mm, "Page %d" % document.page)
        canvas.restoreState()

    out = io.BytesIO()
    document = SimpleDocTemplate(out, pagesize=A4, leftMargin=15 * mm, rightMargin=15 * mm, topMargin=18 * mm,
                                 bottomMargin=18 * mm, title=app_title + " " + title, author=app_title)
    document.build(story, onFirstPage=footer, onLaterPages=footer)
    return out.getvalue()


def render(kind, data, app_title, fallback):
    """The PDF of a "case" or "evidence" report of the data; `fallback` makes a
    plain PDF of text lines where reportlab is missing."""
    title, sections = case_report(data) if kind == "case" else evidence_report(data)
    try:
        import reportlab  # noqa: F401 (python3-reportlab)
    except ImportError:
        sys.stderr.write("standin: python3-reportlab is missing; the report is plain text\n")
        return fallback(plain_lines(app_title + " " + title, sections))
    return layout(title, sections, app_title)
