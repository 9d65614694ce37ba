.pragma library

// The rule editor's model without a window: the condition field catalog and
// the fields each scope offers, the operators of each field type, condition
// rows to JsonLogic and back, the checks of rows and actions, and the options
// of each action type. The view keeps the state; these functions take what
// they need as arguments.

var conditionModeModel = ["All (AND)", "Any (OR)"]
var logLevelModel = ["debug", "info", "warning", "error"]
var eventSeverityModel = ["info", "low", "medium", "high", "critical"]
var screenshotFormatModel = ["png", "jpg"]
var translateModeModel = ["exact", "regex"]
var booleanValueModel = ["true", "false"]
var permissionNameModel = ["MediaAudioCapture", "MediaVideoCapture", "MediaAudioVideoCapture", "DesktopVideoCapture",
                           "DesktopAudioVideoCapture", "MouseLock", "Notifications", "Geolocation",
                           "ClipboardReadWrite", "LocalFontsAccess", "Unsupported"]

var textConditionOperatorModel = ["Contains", "Does not contain", "Equals", "Not equals", "Starts with", "Ends with",
                                  "Regex"]
var numberConditionOperatorModel = ["Equals", "Not equals", "Greater than", "Greater or equal", "Less than",
                                    "Less or equal", "In", "Not in"]
var booleanConditionOperatorModel = ["Is true", "Is false"]
var enumConditionOperatorModel = ["Equals", "Not equals"]

// The default target of a new redirect: a domain kept for documentation.
var defaultRedirectUrl = "https://example.com/"

function catalogGroup(type, keys) {
    return keys.map(function (key) { return {key: key, type: type} })
}

var conditionFieldCatalog = (function () {
    var s = "string", n = "number", b = "boolean"
    var rows = [
        ["page_title", s], ["page_url", s], ["page_referrer", s], ["page_domain", s], ["page_status_code", n],
        ["page_content_type", s], ["viewport_width", n], ["viewport_height", n], ["scroll_x", n], ["scroll_y", n],
        ["navigation_from_url", s], ["navigation_to_url", s], ["navigation_type", s], ["navigation_is_redirect", b],
        ["element_tag", s], ["element_type", s], ["element_text", s], ["element_id", s], ["element_name", s],
        ["element_class", s], ["element_href", s], ["element_target", s], ["selected_element_path", s],
        ["disabled", b], ["is_link", b], ["is_button", b], ["is_form_control", b], ["click_count", n],
        ["mouse_button", n], ["ctrl_key", b], ["shift_key", b], ["alt_key", b], ["meta_key", b],
        ["form_action", s], ["form_method", s], ["form_target", s], ["form_enctype", s], ["form_id", s],
        ["form_class", s], ["form_name", s], ["username_value", s], ["password_present", b], ["email_present", b],
        ["otp_present", b], ["file_present", b], ["checkbox_present", b], ["remember_me_present", b],
        ["csrf_token_present", b], ["submit_button_text", s], ["submit_button_type", s], ["input_name", s],
        ["input_type", s], ["input_placeholder", s], ["input_autocomplete", s], ["input_value", s],
        ["request_url", s], ["request_method", s], ["request_headers", s], ["request_body", s],
        ["request_content_type", s], ["request_user_agent", s], ["request_referer", s], ["request_authorization", s],
        ["request_cookie", s], ["request_cache_control", s], ["request_x_request_id", s], ["remote_hostname", s],
        ["remote_ip", s], ["has_body", b],
        ["response_url", s], ["response_status_code", n], ["response_status_text", s], ["response_headers", s],
        ["response_body", s], ["response_mimetype", s], ["response_content_type", s], ["response_cache_control", s],
        ["response_x_request_id", s], ["response_location", s],
        ["mutation_type", s], ["target_path", s], ["added_nodes_count", n], ["removed_nodes_count", n],
        ["attribute_name", s], ["old_value", s], ["new_value", s],
        ["js_error", s],
        ["script_url", s], ["script_hostname", s], ["script_mime_type", s], ["script_content", s],
        ["script_content_hash", s], ["script_size_bytes", n], ["is_third_party", b], ["initiator_url", s],
        ["cookie_name", s], ["cookie_value", s], ["cookie_domain", s], ["cookie_path", s], ["cookie_secure", b],
        ["cookie_same_site", s], ["cookie_operation", s],
        ["storage_type", s], ["storage_key", s], ["storage_value", s], ["storage_operation", s],
        ["file_name", s], ["file_size", n], ["file_type", s], ["file_extension", s], ["file_count", n],
        ["file_field_name", s], ["download_url", s],
        ["permission_name", "enum"], ["permission_origin", s], ["permission_decision", s],
        ["console_level", s], ["console_message", s], ["console_source", s], ["console_line", n],
        ["error_message", s], ["error_stack", s], ["error_source", s], ["error_line", n], ["error_column", n]]
    return rows.map(function (row) {
        var entry = {key: row[0], type: row[1]}
        if (row[1] === "enum")
            entry.values = permissionNameModel.slice()
        return entry
    })
})()

var xhrFields = ["request_url", "request_method", "request_headers", "request_body", "request_content_type",
                 "request_user_agent", "request_referer", "request_authorization", "request_cookie",
                 "request_cache_control", "request_x_request_id", "remote_hostname", "has_body", "response_url",
                 "response_status_code", "response_status_text", "response_headers", "response_body",
                 "response_mimetype", "response_content_type", "response_cache_control", "response_x_request_id",
                 "response_location"]

var supportedConditionPropertiesByScope = {
    "PageContext": ["viewport_width", "viewport_height", "scroll_x", "scroll_y"],
    "PageLoad": ["page_title", "page_url", "page_referrer", "page_domain", "page_status_code", "page_content_type"],
    "Navigation": ["page_domain", "navigation_from_url", "navigation_to_url", "navigation_type",
                   "navigation_is_redirect"],
    "Click": ["page_title", "page_url", "page_referrer", "page_domain", "element_tag", "element_type", "element_text",
              "element_id", "element_name", "element_class", "element_href", "element_target",
              "selected_element_path", "disabled", "is_link", "is_button", "is_form_control", "click_count",
              "mouse_button", "ctrl_key", "shift_key", "alt_key", "meta_key", "form_action", "form_method",
              "submit_button_text", "submit_button_type"],
    "FormSubmit": ["page_title", "page_url", "page_referrer", "page_domain", "element_tag", "element_type",
                   "element_text", "element_id", "element_name", "element_class", "selected_element_path", "disabled",
                   "is_button", "is_form_control", "form_action", "form_method", "form_target", "form_enctype",
                   "form_id", "form_class", "form_name", "username_value", "password_present", "email_present",
                   "otp_present", "file_present", "checkbox_present", "remember_me_present", "csrf_token_present",
                   "submit_button_text", "submit_button_type", "input_name", "input_type", "input_placeholder",
                   "input_autocomplete", "input_value"],
    "Request": ["page_domain", "request_url", "request_method", "request_headers", "request_body",
                "request_content_type", "request_user_agent", "request_referer", "request_authorization",
                "request_cookie", "request_cache_control", "request_x_request_id", "remote_hostname", "remote_ip",
                "has_body"],
    "RequestHeader": ["request_url", "request_method", "request_headers", "request_content_type",
                      "request_user_agent", "request_referer", "request_authorization", "request_cookie",
                      "request_cache_control", "request_x_request_id", "remote_hostname", "remote_ip"],
    "RequestBody": ["request_url", "request_method", "request_body", "request_content_type", "remote_hostname",
                    "remote_ip", "has_body"],
    "Response": ["page_domain", "remote_hostname", "remote_ip", "has_body", "response_url", "response_status_code",
                 "response_status_text", "response_headers", "response_body", "response_mimetype",
                 "response_content_type", "response_cache_control", "response_x_request_id", "response_location"],
    "ResponseHeader": ["remote_hostname", "remote_ip", "response_url", "response_status_code", "response_status_text",
                       "response_headers", "response_mimetype", "response_content_type", "response_cache_control",
                       "response_x_request_id", "response_location"],
    "ResponseBody": ["remote_hostname", "remote_ip", "has_body", "response_url", "response_status_code",
                     "response_body", "response_mimetype"],
    "DOMMutation": ["page_title", "page_url", "element_tag", "element_id", "element_class", "selected_element_path",
                    "mutation_type", "target_path", "added_nodes_count", "removed_nodes_count", "attribute_name",
                    "old_value", "new_value"],
    "ScriptDownload": ["page_url", "script_url", "script_hostname", "script_mime_type", "script_content",
                       "script_content_hash", "script_size_bytes", "is_third_party", "initiator_url"],
    "CookieAccess": ["request_cookie", "cookie_name", "cookie_value", "cookie_domain", "cookie_path", "cookie_secure",
                     "cookie_same_site", "cookie_operation"],
    "StorageAccess": ["storage_type", "storage_key", "storage_value", "storage_operation"],
    "FileUpload": ["form_action", "form_method", "form_enctype", "file_present", "request_url", "request_method",
                   "request_content_type", "remote_hostname", "file_name", "file_size", "file_type", "file_extension",
                   "file_count", "file_field_name"],
    "FileDownload": ["remote_hostname", "response_url", "response_mimetype", "response_content_type", "file_name",
                     "file_size", "file_type", "file_extension", "download_url"],
    "PermissionRequest": ["permission_name", "permission_origin"],
    "PermissionResponse": ["permission_name", "permission_origin", "permission_decision"],
    "XHR": xhrFields,
    "Fetch": xhrFields,
    "Console": ["page_title", "page_url", "console_level", "console_message", "console_source", "console_line"],
    "Error": ["page_title", "page_url", "js_error", "error_message", "error_stack", "error_source", "error_line",
              "error_column"]
}

// General helpers.

function clone(value) {
    if (value === undefined)
        return undefined
    return JSON.parse(JSON.stringify(value))
}

function sameValue(a, b) {
    return typeof a === typeof b && a === b
}

function comboIndexOrNone(list, value) {
    if (!list)
        return -1
    for (var i = 0; i < list.length; ++i) {
        if (sameValue(list[i], value))
            return i
    }
    return -1
}

function comboIndex(list, value) {
    return Math.max(0, comboIndexOrNone(list, value))
}

function arrayContains(list, value) {
    return comboIndexOrNone(list, value) >= 0
}

function isPlainObject(value) {
    return value !== null && typeof value === "object" && !Array.isArray(value)
}

function isEmptyObject(value) {
    if (!value)
        return true
    if (Array.isArray(value))
        return false
    return isPlainObject(value) && Object.keys(value).length === 0
}

function pretty(value) {
    return JSON.stringify(value ? value : {}, null, 2)
}

function prettyArray(value) {
    return JSON.stringify(value ? value : [], null, 2)
}

// {value} or {error}: the JSON object (kind "object") or array (kind "array")
// in the text; blank text gives an empty one.
function parseJsonText(text, kind, label) {
    var trimmed = text === undefined || text === null ? "" : String(text).trim()
    if (trimmed.length === 0)
        return {value: kind === "array" ? [] : {}}
    var value
    try {
        value = JSON.parse(trimmed)
    } catch (error) {
        return {error: String(error.message || error)}
    }
    if (kind === "array" && !Array.isArray(value))
        return {error: qsTr("%1 must be a JSON array").arg(label)}
    if (kind !== "array" && !isPlainObject(value))
        return {error: qsTr("%1 must be a JSON object").arg(label)}
    return {value: value}
}

function operatorLabel(identifier) {
    switch (identifier) {
    case "All (AND)": return qsTr("All (AND)")
    case "Any (OR)": return qsTr("Any (OR)")
    case "Equals": return qsTr("Equals")
    case "Not equals": return qsTr("Not equals")
    case "Contains": return qsTr("Contains")
    case "Does not contain": return qsTr("Does not contain")
    case "Starts with": return qsTr("Starts with")
    case "Ends with": return qsTr("Ends with")
    case "Regex": return qsTr("Regex")
    case "Is true": return qsTr("Is true")
    case "Is false": return qsTr("Is false")
    case "Greater than": return qsTr("Greater than")
    case "Greater or equal": return qsTr("Greater or equal")
    case "Less than": return qsTr("Less than")
    case "Less or equal": return qsTr("Less or equal")
    case "In": return qsTr("In")
    case "Not in": return qsTr("Not in")
    }
    return identifier
}

function ruleTitle(rule) {
    if (!rule)
        return ""
    var title = rule.id ? String(rule.id) : qsTr("rule")
    if (rule.name)
        title += " - " + rule.name
    if (rule.scope)
        title += " [" + rule.scope + "]"
    if (rule.enabled === false)
        title += qsTr(" (disabled)")
    return title
}

// The catalog.

function conditionFieldEntry(field) {
    for (var i = 0; i < conditionFieldCatalog.length; ++i) {
        if (conditionFieldCatalog[i].key === field)
            return conditionFieldCatalog[i]
    }
    return undefined
}

function supportedPropertiesForScope(scope) {
    return Object.prototype.hasOwnProperty.call(supportedConditionPropertiesByScope, scope)
            ? supportedConditionPropertiesByScope[scope] : []
}

function conditionFieldSupportedForScope(scope, field) {
    return supportedPropertiesForScope(scope).indexOf(field) >= 0
}

function conditionFieldType(field) {
    var entry = conditionFieldEntry(field)
    return entry ? entry.type : "string"
}

function conditionFieldValues(field) {
    var entry = conditionFieldEntry(field)
    return entry && entry.values ? entry.values : []
}

function conditionOperatorsForField(field) {
    switch (conditionFieldType(field)) {
    case "number": return numberConditionOperatorModel
    case "boolean": return booleanConditionOperatorModel
    case "enum": return enumConditionOperatorModel
    }
    return textConditionOperatorModel
}

function defaultOperatorForField(field) {
    return conditionOperatorsForField(field)[0]
}

function conditionOperatorAllowed(field, operator) {
    return conditionOperatorsForField(field).indexOf(operator) >= 0
}

function conditionValueRequired(operator) {
    return operator !== "Is true" && operator !== "Is false"
}

function conditionListValueRequired(operator) {
    return operator === "In" || operator === "Not in"
}

// Condition rows.

function conditionFieldOptions(scope, currentField) {
    var fields = supportedPropertiesForScope(scope).slice()
    if (currentField && fields.indexOf(currentField) < 0)
        fields.push(currentField)
    return fields
}

function defaultConditionField(scope) {
    var fields = supportedPropertiesForScope(scope)
    return fields.length > 0 ? fields[0] : "page_url"
}

function splitConditionValues(text) {
    return String(text === undefined || text === null ? "" : text).split(",").map(function (item) {
        return item.trim()
    }).filter(function (item) { return item.length > 0 })
}

function typedSingleConditionValue(field, text) {
    var value = text === undefined || text === null ? "" : String(text)
    switch (conditionFieldType(field)) {
    case "number": return Number(value)
    case "boolean": return value.toLowerCase() === "true"
    }
    return value
}

function typedConditionValue(row) {
    if (conditionListValueRequired(row.operator)) {
        return splitConditionValues(row.value).map(function (item) {
            return typedSingleConditionValue(row.field, item)
        })
    }
    return typedSingleConditionValue(row.field, row.value)
}

function varExpression(field) {
    return {"var": field}
}

function conditionExpression(row, fallbackField) {
    var field = row.field ? row.field : fallbackField
    var v = varExpression(field)
    var typed = Object.assign({}, row, {field: field})
    switch (row.operator) {
    case "Does not contain": return {"!": {"in": [typedConditionValue(typed), v]}}
    case "Starts with": return {"starts_with": [v, typedConditionValue(typed)]}
    case "Ends with": return {"ends_with": [v, typedConditionValue(typed)]}
    case "Regex": return {"regex": [v, typedConditionValue(typed)]}
    case "In": return {"in": [v, typedConditionValue(typed)]}
    case "Not in": return {"!": {"in": [v, typedConditionValue(typed)]}}
    case "Is true": return {"==": [v, true]}
    case "Is false": return {"==": [v, false]}
    case "Equals": return {"==": [v, typedConditionValue(typed)]}
    case "Not equals": return {"!=": [v, typedConditionValue(typed)]}
    case "Greater than": return {">": [v, typedConditionValue(typed)]}
    case "Greater or equal": return {">=": [v, typedConditionValue(typed)]}
    case "Less than": return {"<": [v, typedConditionValue(typed)]}
    case "Less or equal": return {"<=": [v, typedConditionValue(typed)]}
    }
    return {"in": [typedConditionValue(typed), v]}
}

function conditionsFromRows(rows, mode, fallbackField) {
    if (!rows || rows.length === 0)
        return {}
    var expressions = rows.map(function (row) { return conditionExpression(row, fallbackField) })
    if (expressions.length === 1)
        return expressions[0]
    return String(mode).indexOf("Any") === 0 ? {"or": expressions} : {"and": expressions}
}

// The first fault of the rows as a message, or "".
function conditionRowsFault(rows) {
    for (var i = 0; i < rows.length; ++i) {
        var row = rows[i]
        var number = i + 1
        var takesValue = conditionValueRequired(row.operator)
        var value = row.value === undefined || row.value === null ? "" : String(row.value)
        var type = conditionFieldType(row.field)
        if (!row.field)
            return qsTr("Condition %1 has no field").arg(number)
        if (takesValue && value.trim().length === 0)
            return qsTr("Condition %1 has no value").arg(number)
        var items = conditionListValueRequired(row.operator) ? splitConditionValues(value) : [value]
        if (conditionListValueRequired(row.operator) && items.length === 0)
            return qsTr("Condition %1 needs at least one comma-separated value").arg(number)
        if (type === "number" && takesValue && items.some(function (item) { return isNaN(Number(item)) }))
            return qsTr("Condition %1 value must be numeric").arg(number)
        if (type === "boolean" && takesValue && value.toLowerCase() !== "true" && value.toLowerCase() !== "false")
            return qsTr("Condition %1 value must be true or false").arg(number)
        if (type === "enum" && takesValue && conditionFieldValues(row.field).indexOf(value) < 0)
            return qsTr("Condition %1 value is not valid for %2").arg(number).arg(row.field)
    }
    return ""
}

function varField(operand) {
    return isPlainObject(operand) && typeof operand["var"] === "string" && operand["var"].length > 0
            && Object.keys(operand).length === 1 ? operand["var"] : ""
}

function literalValue(value) {
    if (value === undefined || value === null)
        return ""
    if (typeof value === "number" || typeof value === "boolean")
        return JSON.stringify(value)
    return String(value)
}

function isLiteral(operand) {
    return varField(operand) === ""
}

function row(field, operator, value) {
    return {field: field, operator: operator, value: value}
}

// The row the expression stands for, or undefined.
function expressionToConditionRow(expression) {
    if (!isPlainObject(expression))
        return undefined
    var keys = Object.keys(expression)
    if (keys.length !== 1)
        return undefined
    var op = keys[0]
    var args = expression[op]
    if (op === "!") {
        if (!isPlainObject(args))
            return undefined
        var inner = expressionToConditionRow(args)
        if (inner && inner.operator === "Contains")
            return row(inner.field, "Does not contain", inner.value)
        if (inner && inner.operator === "In")
            return row(inner.field, "Not in", inner.value)
        return undefined
    }
    if (!Array.isArray(args) || args.length !== 2)
        return undefined
    var first = varField(args[0])
    var second = args[1]
    if (op === "in") {
        if (first && Array.isArray(second))
            return row(first, "In", second.map(literalValue).join(", "))
        if (isLiteral(args[0]) && varField(second))
            return row(varField(second), "Contains", literalValue(args[0]))
        return undefined
    }
    if (!first || !isLiteral(second))
        return undefined
    switch (op) {
    case "starts_with": return row(first, "Starts with", literalValue(second))
    case "ends_with": return row(first, "Ends with", literalValue(second))
    case "regex": return row(first, "Regex", literalValue(second))
    case "==":
        if (second === null)
            return undefined
        if (second === true)
            return row(first, "Is true", "true")
        if (second === false)
            return row(first, "Is false", "false")
        return row(first, "Equals", literalValue(second))
    case "!=":
        return second === null ? undefined : row(first, "Not equals", literalValue(second))
    case ">": return row(first, "Greater than", literalValue(second))
    case ">=": return row(first, "Greater or equal", literalValue(second))
    case "<": return row(first, "Less than", literalValue(second))
    case "<=": return row(first, "Less or equal", literalValue(second))
    }
    return undefined
}

function normalizeConditionRow(source) {
    var copy = {field: source.field, operator: source.operator, value: source.value}
    if (!conditionOperatorAllowed(copy.field, copy.operator))
        copy.operator = defaultOperatorForField(copy.field)
    if (conditionFieldType(copy.field) === "enum" && conditionValueRequired(copy.operator)
            && conditionFieldValues(copy.field).indexOf(copy.value) < 0)
        copy.value = ""
    return copy
}

// {rows, advanced, mode}: the conditions of a rule as rows in the scope, or
// advanced when the rows cannot hold them. A row is taken only when writing
// it back gives the expression it came from, so a literal of another type
// than the field's, an object where a value stands or a list item with a
// comma or blanks keeps the whole conditions as they are.
function conditionRowsFromConditions(conditions, scope) {
    if (conditions === undefined || conditions === null || isEmptyObject(conditions) && !Array.isArray(conditions))
        return {rows: [], advanced: false, mode: "All (AND)"}
    var expressions = [conditions]
    var mode = "All (AND)"
    if (isPlainObject(conditions) && Array.isArray(conditions["and"])) {
        expressions = conditions["and"]
    } else if (isPlainObject(conditions) && Array.isArray(conditions["or"])) {
        expressions = conditions["or"]
        mode = "Any (OR)"
    }
    var rows = []
    for (var i = 0; i < expressions.length; ++i) {
        var found = expressionToConditionRow(expressions[i])
        if (!found || !conditionFieldSupportedForScope(scope, found.field)
                || !conditionOperatorAllowed(found.field, found.operator)
                || JSON.stringify(conditionExpression(found, found.field)) !== JSON.stringify(expressions[i]))
            return {rows: [], advanced: true, mode: mode}
        rows.push(normalizeConditionRow(found))
    }
    return {rows: rows, advanced: false, mode: mode}
}

// Every variable name in the value, once, in order of discovery.
function collectConditionFields(value, fields) {
    fields = fields || []
    if (Array.isArray(value)) {
        value.forEach(function (entry) { collectConditionFields(entry, fields) })
    } else if (isPlainObject(value)) {
        if (typeof value["var"] === "string" && value["var"].length > 0 && fields.indexOf(value["var"]) < 0)
            fields.push(value["var"])
        Object.keys(value).forEach(function (key) { collectConditionFields(value[key], fields) })
    }
    return fields
}

// Action options.

function cooldownActionOptionDefinition() {
    return {key: "cooldown_seconds", label: qsTr("Cooldown (seconds)"), type: "number", defaultValue: 0, minimum: 0,
            maximum: 2147483647}
}

function actionOptionDefinitions(type) {
    switch (type) {
    case "Block":
        return [{key: "reason", label: qsTr("Reason"), type: "string", defaultValue: "",
                 placeholder: qsTr("why this was blocked")},
                {key: "message", label: qsTr("User message"), type: "string", defaultValue: "",
                 placeholder: qsTr("optional message")}]
    case "Log":
        return [{key: "level", label: qsTr("Level"), type: "enum", defaultValue: "info", values: logLevelModel},
                {key: "message", label: qsTr("Message"), type: "string", defaultValue: "",
                 placeholder: qsTr("optional log message")},
                {key: "include_context", label: qsTr("Include context"), type: "boolean", defaultValue: true},
                cooldownActionOptionDefinition()]
    case "TakeScreenshot":
        return [{key: "format", label: qsTr("Format"), type: "enum", defaultValue: "png",
                 values: screenshotFormatModel},
                cooldownActionOptionDefinition()]
    case "Alert":
        return [{key: "severity", label: qsTr("Severity"), type: "enum", defaultValue: "info",
                 values: eventSeverityModel},
                {key: "message", label: qsTr("Message"), type: "string", defaultValue: "",
                 placeholder: qsTr("optional alert message")},
                cooldownActionOptionDefinition()]
    case "CreateEvent":
        return [{key: "name", label: qsTr("Name"), type: "string", defaultValue: "rule.match", required: true},
                {key: "severity", label: qsTr("Severity"), type: "enum", defaultValue: "info",
                 values: eventSeverityModel},
                {key: "description", label: qsTr("Description"), type: "string", defaultValue: "",
                 placeholder: qsTr("human-readable event text")},
                {key: "include_context", label: qsTr("Include context"), type: "boolean", defaultValue: false},
                cooldownActionOptionDefinition()]
    case "RedirectToUrl":
        return [{key: "url", label: qsTr("Target URL"), type: "string", defaultValue: defaultRedirectUrl,
                 required: true},
                {key: "preserve_query", label: qsTr("Preserve query"), type: "boolean", defaultValue: false}]
    case "TranslateBeforeUpload":
    case "TranslateOnReceive":
        return [{key: "mode", label: qsTr("Match mode"), type: "enum", defaultValue: "exact",
                 values: translateModeModel},
                {key: "pattern", label: qsTr("Pattern"), type: "string", defaultValue: "", required: true,
                 placeholder: qsTr("text or regular expression")},
                {key: "replacement", label: qsTr("Replacement"), type: "string", defaultValue: "",
                 placeholder: qsTr("replacement text (may be empty)")},
                {key: "case_sensitive", label: qsTr("Case sensitive"), type: "boolean", defaultValue: true}]
    }
    return []
}

function defaultActionForType(type) {
    var action = {type: type}
    actionOptionDefinitions(type).forEach(function (option) { action[option.key] = clone(option.defaultValue) })
    return action
}

function normalizeAction(source) {
    var action = clone(source) || {}
    actionOptionDefinitions(action.type).forEach(function (option) {
        if (action[option.key] === undefined || action[option.key] === null)
            action[option.key] = clone(option.defaultValue)
    })
    return action
}

// The stored value of an option edit.
function optionValue(option, value) {
    if (option.type === "boolean")
        return String(value).toLowerCase() === "true"
    if (option.type === "number")
        return Number(value)
    return value
}

// The first fault of the actions as a message, or "".
function actionsFault(actions, allowedTypes, scopeText) {
    for (var i = 0; i < actions.length; ++i) {
        var action = actions[i]
        if (allowedTypes.indexOf(action.type) < 0)
            return qsTr("Action %1 is not valid for the current %2 condition property").arg(i + 1).arg(scopeText)
        var options = actionOptionDefinitions(action.type)
        for (var j = 0; j < options.length; ++j) {
            var value = action[options[j].key]
            if (options[j].required && (value === undefined || value === null || String(value).trim().length === 0))
                return qsTr("Action %1 needs %2").arg(i + 1).arg(options[j].label)
        }
    }
    return ""
}
