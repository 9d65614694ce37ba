.pragma library
.import "RecordWords.js" as RecordWords

// Reading helpers of the live timeline panels.

function safeText(value) {
    return value === undefined || value === null ? "" : String(value)
}

// The model's property, or the fallback when there is no model, the property is
// missing or null, or reading it fails.
function modelProperty(model, propertyName, fallbackValue) {
    try {
        if (!model)
            return fallbackValue
        const value = model[propertyName]
        return value === undefined || value === null ? fallbackValue : value
    } catch (error) {
        return fallbackValue
    }
}

// A UTC date-time text as "yyyy-MM-dd HH:mm:ss.zzz UTC", the form of every
// shown moment; `unknownText` for an empty text; a text that is no date-time
// unchanged.
function displayTimestamp(value, unknownText) {
    const source = safeText(value)
    return source === "" ? unknownText : RecordWords.moment(source)
}
