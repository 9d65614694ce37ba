.pragma library

// What the review window decides without its items: the absolute path of a
// stored relative path, which files its own player plays, and the pages it
// writes for files it cannot show.

// The stored path under the folder, or "" for an empty path or folder, and for
// a path with a ".." step: no list may offer a file outside the acquisition.
function originalReviewFilePath(value, folder) {
    let relative = value === undefined || value === null ? "" : String(value)
    relative = relative.replace(/^[\/\\]+/, "")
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
