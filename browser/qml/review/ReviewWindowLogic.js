.pragma library
.import "TextDirection.js" as TextDirection

// What the review window decides without its items: the absolute path of a
// stored relative path, the name a file is listed under, which files its own
// player plays, and the pages it writes for files it cannot show; and the
// chain-of-custody page in the window's language.

// A file under its name in the archive and, where it differs, the name it was
// downloaded under beside it; each name keeps its own order in either direction.
function fileNameWithOriginal(name, original) {
    const stored = name === undefined || name === null ? "" : String(name)
    const offered = original === undefined || original === null ? "" : String(original)
    if (offered === "" || offered === stored)
        return stored
    const names = [TextDirection.leftToRight(stored), TextDirection.leftToRight(offered)]
    return qsTranslate("ReviewFileNames", "%1 (original name: %2)").replace(/%([12])/g, (all, digit) => names[digit - 1])
}

// A stored path as the acquisition's records hold it ("/Evidences/E-…/a.eml")
// relative to the acquisition folder: without its leading separators.
function storedRelativePath(value) {
    const stored = value === undefined || value === null ? "" : String(value)
    return stored.replace(/^[\/\\]+/, "")
}

// The stored path under the folder, or "" for an empty path or folder, and for
// a path with a ".." step: no list may offer a file outside the acquisition.
function originalReviewFilePath(value, folder) {
    const relative = storedRelativePath(value)
    if (relative === "")
        return ""
    if (relative.split(/[\/\\]/).indexOf("..") >= 0)
        return ""
    const root = folder === undefined || folder === null ? "" : String(folder)
    if (root === "")
        return ""
    return root + (root.endsWith("/") || root.endsWith("\\") ? "" : "/") + relative
}

function isReviewVideoPath(filePath) {
    const path = (filePath === undefined || filePath === null ? "" : String(filePath)).toLowerCase()
    return path.endsWith(".mp4") || path.endsWith(".webm") || path.endsWith(".mkv")
}

function unavailableReviewHtml(message) {
    return "<!doctype html><html><head><meta charset=\"utf-8\"><style>"
            + "html,body{margin:0;background:#071426;color:#D8E5F7;font-family:Arial,sans-serif;}"
            + "body{display:flex;align-items:center;justify-content:center;min-height:100vh;}"
            + "h1{font-size:18px;font-weight:700;color:#8AA0BF;}"
            + "</style></head><body><h1>" + message + "</h1></body></html>"
}

const reviewThemeStyle = "html,body{background:#071426!important;color:#D8E5F7!important;}body{margin:8px;}"
        + "pre{color:#D8E5F7!important;white-space:pre-wrap;}a{color:#F9C712!important;}"
        + "::-webkit-scrollbar{width:12px;height:12px;}::-webkit-scrollbar-track{background:#071426;}"
        + "::-webkit-scrollbar-thumb{background:#4F6F9A;border:1px solid #315783;border-radius:6px;}"

// One style element with the theme, however often the script runs.
function reviewThemeScript() {
    return "(function(){var s=document.getElementById('quorvex-review-theme');if(!s){s=document.createElement('style');"
            + "s.id='quorvex-review-theme';(document.head||document.documentElement).appendChild(s);}s.textContent="
            + JSON.stringify(reviewThemeStyle) + ";})();"
}

// Whether the tab of that index is shown for the acquisition type and what was
// collected.
function tabShown(index, type, certificates, cookies) {
    switch (index) {
    case 7:
    case 8:
        return type !== 3
    case 9:
        return type === 0 && certificates
    case 10:
        return type === 0 && cookies
    case 11:
        return type === 2
    default:
        return true
    }
}

// The width of the tab row with each shown tab as wide as it needs (a needed
// width of 0 is a hidden tab) and the spacing between them.
function reviewTabRowWidth(needed, spacing) {
    const shown = needed.filter(width => width > 0)
    return shown.reduce((sum, width) => sum + width, 0) + spacing * Math.max(0, shown.length - 1)
}

// The width of each tab of the tab row: the width its label needs while the row
// has room for all of them; otherwise the narrow ones keep theirs and the others
// share what is left equally. A needed width of 0 is a hidden tab, which takes
// neither width nor spacing.
function reviewTabWidths(needed, available, spacing) {
    const widths = needed.map(() => 0)
    const shown = []
    for (let i = 0; i < needed.length; ++i) {
        if (needed[i] > 0)
            shown.push(i)
    }
    if (shown.length === 0)
        return widths
    let remaining = Math.max(0, available - spacing * (shown.length - 1))
    const total = shown.reduce((sum, i) => sum + needed[i], 0)
    if (total <= remaining) {
        for (const i of shown)
            widths[i] = needed[i]
        return widths
    }
    shown.sort((a, b) => needed[a] - needed[b])
    for (let k = 0; k < shown.length; ++k) {
        const share = Math.floor(remaining / (shown.length - k))
        if (needed[shown[k]] <= share) {
            widths[shown[k]] = needed[shown[k]]
            remaining -= needed[shown[k]]
            continue
        }
        for (let rest = k; rest < shown.length; ++rest)
            widths[shown[rest]] = share
        break
    }
    return widths
}

// The chain-of-custody page (User-Activity.html) of a web view in the window's
// language once it has loaded: its column titles, and its event types and
// descriptions as `texts` shows them (custodyEventType and recordText, as the
// DisplayValues singleton has them); in a right-to-left window it reads from
// the right. The sealed file keeps its English.
function showCustodyPage(view, texts, rightToLeft) {
    view.runJavaScript(custodyPageTextsScript(), function (found) {
        if (!found || !Array.isArray(found.headers) || !Array.isArray(found.types)
                || !Array.isArray(found.descriptions))
            return
        const shown = {"headers": {}, "types": {}, "descriptions": {}}
        for (const header of found.headers) {
            const title = custodyPageTitle(header)
            if (title !== "")
                shown.headers[header] = title
        }
        for (const type of found.types)
            shown.types[type] = texts.custodyEventType(type)
        for (const description of found.descriptions)
            shown.descriptions[description] = texts.recordText(description)
        view.runJavaScript(custodyPageShowScript(shown, rightToLeft === true))
    })
}

// A column title of the chain-of-custody page in the window's language; the
// empty text for one the page does not have.
function custodyPageTitle(title) {
    switch (title) {
    case "Timestamp": return qsTr("Timestamp")
    case "Type": return qsTr("Type")
    case "Description": return qsTr("Description")
    case "File Name": return qsTr("File Name")
    case "SHA2_256 File Hash": return qsTr("SHA2_256 File Hash")
    case "URL": return qsTr("URL")
    default: return ""
    }
}

// The stored texts of the chain-of-custody page (User-Activity.html): its
// column titles, and the event types and descriptions of its rows (the
// second and third cells), each once.
function custodyPageTextsScript() {
    return "(function(){const texts=function(selector){return Array.from(new Set(Array.from("
            + "document.querySelectorAll(selector),function(cell){return cell.textContent;})));};"
            + "return {headers:texts('thead th'),types:texts('tbody tr > td:nth-child(2)'),"
            + "descriptions:texts('tbody tr > td:nth-child(3)')};})();"
}

// Shows the page's stored texts as `shown` maps them ({headers, types,
// descriptions}, each from stored to shown text); a changed cell takes the
// direction of its text and stays aligned with its column's title. A file's
// path, which the rows keep relative to the acquisition folder with a leading
// separator, is shown without it. Right to left, the columns run from the
// right and every cell reads from its right edge, the times, file names,
// hashes and addresses left to right in it. The file itself stays as it is.
// Every column stands in the view: the page's one line per row made the table
// several views wide; its cells wrap in columns of fixed shares of the view,
// down to a least width below which the table scrolls sideways, also by
// Shift and the wheel. A shown text's values stand in elements of their own
// direction, not in the marks of the window's texts, so that a copy from the
// page holds none of them; a value kept unbroken (a moment) takes a line of
// its own where the rest of the line cannot hold it.
function custodyPageShowScript(shown, rightToLeft) {
    return "(function(shown,rightToLeft){" + custodyPageFitScript() + custodyPageFillScript()
            + "if(rightToLeft&&!document.getElementById('quorvex-custody-direction')){"
            + "document.documentElement.dir='rtl';const style=document.createElement('style');"
            + "style.id='quorvex-custody-direction';style.textContent='thead th,tbody td{text-align:right!important;}"
            + ".col-timestamp,.col-filename,.col-hash,.col-url{direction:ltr;unicode-bidi:isolate;}';"
            + "(document.head||document.documentElement).appendChild(style);}"
            + "const align=getComputedStyle(document.body).direction==='rtl'?'right':'left';"
            + "const show=function(selector,map){for(const cell of document.querySelectorAll(selector)){"
            + "const text=map[cell.textContent];if(typeof text==='string'&&text!==cell.textContent){"
            + "fill(cell,text);cell.dir='auto';cell.style.textAlign=align;}}};show('thead th',shown.headers);"
            + "show('tbody tr > td:nth-child(2)',shown.types);show('tbody tr > td:nth-child(3)',shown.descriptions);"
            + "for(const cell of document.querySelectorAll('tbody td.col-filename')){"
            + "const path=cell.textContent.replace(/^[\\/\\\\]+/,'');"
            + "if(path!==''&&path!==cell.textContent)cell.textContent=path;}})("
            + JSON.stringify(shown) + "," + (rightToLeft ? "true" : "false") + ");"
}

// The statement that defines fill(cell, text): the cell's content made of a
// shown text, each isolate (U+2066 to U+2068 ... U+2069) a bdi element of its
// direction; a value of one piece (no white space: an identifier, an address)
// or one that the text keeps unbroken (no-break spaces, word joiners: a
// moment) an inline block of normal spaces that wraps only where it is wider
// than the cell; no mark is left in the text.
function custodyPageFillScript() {
    return "const whole=function(value){value.style.display='inline-block';value.style.maxWidth='100%';"
            + "value.style.overflowWrap='anywhere';};"
            + "const fill=function(cell,text){cell.textContent='';const open=[cell];let run='';"
            + "const flush=function(){if(run!==''){open[open.length-1].appendChild(document.createTextNode(run));"
            + "run='';}};for(const c of text){"
            + "if(c==='\\u2066'||c==='\\u2067'||c==='\\u2068'){flush();const value=document.createElement('bdi');"
            + "if(c!=='\\u2068')value.dir=c==='\\u2066'?'ltr':'rtl';open[open.length-1].appendChild(value);"
            + "open.push(value);}else if(c==='\\u2069'){flush();if(open.length>1){const value=open.pop();"
            + "if(!/\\s/.test(value.textContent))whole(value);}}"
            + "else if(c==='\\u2060'||c==='\\u00a0'){const value=open[open.length-1];if(value!==cell)whole(value);"
            + "if(c==='\\u00a0')run+=value!==cell?' ':c;}else run+=c;}flush();};"
}

// The statements that fit the page's table to the view, once per page: the
// time, type, description, file name, hash and address columns at 15, 8, 29,
// 18, 15 and 15 hundredths of it, their cells wrapped (a path, a hash or an
// address anywhere), at least 880 pixels wide; each moment and each column
// title on one line, its column as wide as that needs and the others sharing
// what is left; Shift and the wheel scroll the table's box sideways, towards
// the end of its rows in either direction.
function custodyPageFitScript() {
    return "if(!document.getElementById('quorvex-custody-fit')){const fit=document.createElement('style');"
            + "fit.id='quorvex-custody-fit';fit.textContent='table{white-space:normal;table-layout:auto;"
            + "min-width:880px;}thead th,tbody td{vertical-align:top;}"
            + "thead th,tbody td.col-timestamp{white-space:nowrap;}"
            + "tbody td.col-description,tbody td.col-filename,tbody td.col-hash,tbody td.col-url{"
            + "overflow-wrap:anywhere;}thead th:nth-child(1){width:15%;}thead th:nth-child(2){width:8%;}"
            + "thead th:nth-child(3){width:29%;}thead th:nth-child(4){width:18%;}"
            + "thead th:nth-child(5){width:15%;}thead th:nth-child(6){width:15%;}';"
            + "(document.head||document.documentElement).appendChild(fit);"
            + "const box=document.querySelector('.container')||document.scrollingElement;"
            + "if(box)box.addEventListener('wheel',function(event){"
            + "if(!event.shiftKey||event.deltaX!==0||event.deltaY===0||box.scrollWidth<=box.clientWidth)return;"
            + "const toEnd=getComputedStyle(box).direction==='rtl'?-1:1;"
            + "box.scrollLeft+=toEnd*event.deltaY;event.preventDefault();},{passive:false});}"
}
