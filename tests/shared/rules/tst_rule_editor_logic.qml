import QtQuick
import QtTest
import "qrc:/rules/RuleEditorLogic.js" as Logic

// The editor's model without a window: rows to JsonLogic, JsonLogic back to
// rows (and what must stay advanced), the row checks, the catalog per scope
// and the helpers' strict comparisons.
TestCase {
    name: "RuleEditorLogic"

    function row(field, operator, value) {
        return {field: field, operator: operator, value: value}
    }

    function test_expression_data() {
        return [
            {tag: "contains", row: row("page_url", "Contains", "login"), json: {"in": ["login", {"var": "page_url"}]}},
            {tag: "not in with an empty item", row: row("response_status_code", "Not in", "301, 302,,303 "),
             json: {"!": {"in": [{"var": "response_status_code"}, [301, 302, 303]]}}},
            {tag: "is true ignores the value", row: row("has_body", "Is true", "no"), json: {"==": [{"var": "has_body"}, true]}},
            {tag: "is false", row: row("has_body", "Is false", ""), json: {"==": [{"var": "has_body"}, false]}},
            {tag: "hex number", row: row("page_status_code", "Greater or equal", " 0x190 "),
             json: {">=": [{"var": "page_status_code"}, 400]}},
            {tag: "starts with", row: row("request_url", "Starts with", "https://"),
             json: {"starts_with": [{"var": "request_url"}, "https://"]}},
            {tag: "regex", row: row("request_url", "Regex", "a+b"), json: {"regex": [{"var": "request_url"}, "a+b"]}},
            {tag: "does not contain markup", row: row("page_title", "Does not contain", "<b>\"x\"</b>"),
             json: {"!": {"in": ["<b>\"x\"</b>", {"var": "page_title"}]}}},
            {tag: "unknown operator as contains", row: row("page_url", "Bogus", "x"),
             json: {"in": ["x", {"var": "page_url"}]}},
            {tag: "enum equals", row: row("permission_name", "Equals", "Geolocation"),
             json: {"==": [{"var": "permission_name"}, "Geolocation"]}}
        ]
    }

    function test_expression(data) {
        compare(JSON.stringify(Logic.conditionExpression(data.row, "page_url")), JSON.stringify(data.json))
    }

    function test_joining() {
        var a = row("page_url", "Contains", "login")
        var b = row("page_status_code", "Greater or equal", "400")
        compare(JSON.stringify(Logic.conditionsFromRows([], "Any (OR)", "page_url")), "{}")
        compare(JSON.stringify(Logic.conditionsFromRows([a], "Any (OR)", "page_url")),
                JSON.stringify(Logic.conditionExpression(a)))
        var both = {"and": [{"in": ["login", {"var": "page_url"}]}, {">=": [{"var": "page_status_code"}, 400]}]}
        compare(JSON.stringify(Logic.conditionsFromRows([a, b], "All (AND)", "page_url")), JSON.stringify(both))
        compare(Object.keys(Logic.conditionsFromRows([a, b], "Any (OR)", "page_url"))[0], "or")
        // And back: the same rows and mode.
        var loaded = Logic.conditionRowsFromConditions(both, "PageLoad")
        compare(loaded.advanced, false)
        compare(loaded.mode, "All (AND)")
        compare(JSON.stringify(loaded.rows), JSON.stringify([a, row("page_status_code", "Greater or equal", "400")]))
    }

    // Conditions the rows cannot hold faithfully stay advanced.
    function test_advanced_data() {
        return [
            {tag: "membership list on a text field", scope: "Request",
             json: {"in": [{"var": "request_method"}, ["GET", "POST"]]}},
            {tag: "nested and", scope: "PageLoad", json: {"and": [{"and": [{"in": ["x", {"var": "page_url"}]}]}]}},
            {tag: "comparison with null", scope: "PageLoad", json: {"==": [{"var": "page_status_code"}, null]}},
            {tag: "negation operand in a list", scope: "PageLoad", json: {"!": [{"in": ["x", {"var": "page_url"}]}]}},
            {tag: "field outside the scope", scope: "FileDownload",
             json: {"==": [{"var": "response_status_text"}, "OK"]}},
            {tag: "contains on a number field", scope: "PageLoad", json: {"in": ["4", {"var": "page_status_code"}]}},
            {tag: "variable with a default", scope: "PageLoad", json: {"==": [{"var": ["page_url", "x"]}, "y"]}},
            {tag: "number literal on a text field", scope: "PageLoad", json: {"==": [{"var": "page_url"}, 5]}},
            {tag: "text literal on a number field", scope: "PageLoad", json: {"==": [{"var": "page_status_code"}, "5"]}},
            {tag: "object literal", scope: "PageLoad", json: {"==": [{"var": "page_url"}, {"a": 1}]}},
            {tag: "list item with a comma", scope: "Response",
             json: {"in": [{"var": "response_status_code"}, [1, "2,3"]]}},
            {tag: "variable on the wrong side", scope: "PageLoad", json: {"==": ["x", {"var": "page_url"}]}},
            {tag: "other operation", scope: "PageLoad", json: {"missing": ["page_url"]}},
            {tag: "a list", scope: "PageLoad", json: [{"in": ["x", {"var": "page_url"}]}]},
            {tag: "dotted names", scope: "Request", json: {"in": ["x", {"var": "request.url"}]}},
            {tag: "three operands", scope: "PageLoad", json: {"<": [1, {"var": "page_status_code"}, 3]}}
        ]
    }

    function test_advanced(data) {
        var loaded = Logic.conditionRowsFromConditions(data.json, data.scope)
        compare(loaded.advanced, true)
        compare(loaded.rows.length, 0)
    }

    function test_rows_come_back_data() {
        return [
            {tag: "or of two", scope: "Request", mode: "Any (OR)",
             json: {"or": [{"in": ["a", {"var": "request_url"}]}, {"!=": [{"var": "request_method"}, "GET"]}]}},
            {tag: "not in numbers", scope: "Response", mode: "All (AND)",
             json: {"!": {"in": [{"var": "response_status_code"}, [301, 302]]}}},
            {tag: "ends with", scope: "Request", mode: "All (AND)",
             json: {"ends_with": [{"var": "request_url"}, ".js"]}},
            {tag: "is false", scope: "Request", mode: "All (AND)", json: {"==": [{"var": "has_body"}, false]}},
            {tag: "empty and", scope: "Request", mode: "All (AND)", json: {"and": []}}
        ]
    }

    function test_rows_come_back(data) {
        var loaded = Logic.conditionRowsFromConditions(data.json, data.scope)
        compare(loaded.advanced, false)
        compare(loaded.mode, data.mode)
        var written = Logic.conditionsFromRows(loaded.rows, loaded.mode, "page_url")
        compare(JSON.stringify(written), data.tag === "empty and" ? "{}" : JSON.stringify(data.json))
    }

    function test_enum_value_outside_the_list() {
        var loaded = Logic.conditionRowsFromConditions({"==": [{"var": "permission_name"}, "Camera"]},
                                                       "PermissionRequest")
        compare(loaded.advanced, false)
        compare(loaded.rows[0].value, "")
        compare(Logic.conditionRowsFault(loaded.rows), "Condition 1 has no value")
    }

    function test_row_faults_data() {
        return [
            {tag: "no field", rows: [row("", "Contains", "x")], message: "Condition 1 has no field"},
            {tag: "blank value", rows: [row("page_url", "Contains", "x"), row("page_url", "Equals", "  ")],
             message: "Condition 2 has no value"},
            {tag: "empty list", rows: [row("page_status_code", "In", " , ,")],
             message: "Condition 1 needs at least one comma-separated value"},
            {tag: "not a number", rows: [row("page_status_code", "In", "1, x")],
             message: "Condition 1 value must be numeric"},
            {tag: "not a boolean", rows: [row("has_body", "Equals", "yes")],
             message: "Condition 1 value must be true or false"},
            {tag: "enum outside", rows: [row("permission_name", "Equals", "Camera")],
             message: "Condition 1 value is not valid for permission_name"},
            {tag: "is true without a value", rows: [row("has_body", "Is true", "")], message: ""}
        ]
    }

    function test_row_faults(data) {
        compare(Logic.conditionRowsFault(data.rows), data.message)
    }

    function test_catalog() {
        compare(Logic.conditionFieldCatalog.length, 125)
        var counts = {}
        Logic.conditionFieldCatalog.forEach(function (entry) { counts[entry.type] = (counts[entry.type] || 0) + 1 })
        compare(counts.string, 89)
        compare(counts.number, 16)
        compare(counts.boolean, 19)
        compare(counts["enum"], 1)
        var sizes = {PageContext: 4, PageLoad: 6, Navigation: 5, Click: 27, FormSubmit: 36, Request: 15,
                     RequestHeader: 12, RequestBody: 7, Response: 14, ResponseHeader: 11, ResponseBody: 7,
                     DOMMutation: 13, ScriptDownload: 9, CookieAccess: 8, StorageAccess: 4, FileUpload: 14,
                     FileDownload: 9, PermissionRequest: 2, PermissionResponse: 3, XHR: 23, Fetch: 23, Console: 6,
                     Error: 8}
        for (var scope in sizes) {
            compare(Logic.supportedPropertiesForScope(scope).length, sizes[scope], scope)
            // Every offered field is in the catalog, in its order.
            var last = -1
            Logic.supportedPropertiesForScope(scope).forEach(function (field) {
                var position = Logic.conditionFieldCatalog.indexOf(Logic.conditionFieldEntry(field))
                verify(position > last, scope + " " + field)
                last = position
            })
        }
        verify(Logic.conditionFieldSupportedForScope("Fetch", "response_status_text"))
        verify(!Logic.conditionFieldSupportedForScope("FileDownload", "response_status_text"))
        compare(Logic.supportedPropertiesForScope("constructor").length, 0)
        compare(Logic.conditionFieldType("no_such_field"), "string")
        compare(Logic.defaultConditionField("Nowhere"), "page_url")
    }

    function test_helpers() {
        compare(Logic.comboIndex(["a", "b"], "z"), 0)
        compare(Logic.comboIndexOrNone(["a", "b"], "z"), -1)
        compare(Logic.comboIndexOrNone(["1", 1], 1), 1)
        verify(!Logic.arrayContains(["1"], 1))
        verify(!Logic.isEmptyObject([]))
        verify(Logic.isEmptyObject({}))
        verify(Logic.isEmptyObject(null))
        compare(Logic.pretty(null), "{}")
        compare(Logic.prettyArray(null), "[]")
        compare(Logic.parseJsonText("null", "object", "L").error, "L must be a JSON object")
        compare(Logic.parseJsonText("[]", "object", "L").error, "L must be a JSON object")
        compare(Logic.parseJsonText("5", "object", "L").error, "L must be a JSON object")
        compare(Logic.parseJsonText("{}", "array", "L").error, "L must be a JSON array")
        compare(JSON.stringify(Logic.parseJsonText("   ", "array", "L").value), "[]")
        compare(JSON.stringify(Logic.parseJsonText(" {\"a\":1} ", "object", "L").value), "{\"a\":1}")
        verify(Logic.parseJsonText("{", "object", "L").error.length > 0)
        compare(Logic.ruleTitle({id: "", name: "N", scope: "Request", enabled: false}), "rule - N [Request] (disabled)")
        compare(Logic.ruleTitle(null), "")
    }

    function test_actions() {
        compare(JSON.stringify(Logic.defaultActionForType("Log")),
                JSON.stringify({type: "Log", level: "info", message: "", include_context: true, cooldown_seconds: 0}))
        compare(Logic.defaultActionForType("CreateEvent").name, "rule.match")
        verify(Logic.defaultActionForType("RedirectToUrl").url.indexOf("https://example.com") === 0)
        var normalized = Logic.normalizeAction({type: "Log", level: null, custom: 7})
        compare(normalized.level, "info")
        compare(normalized.custom, 7)
        compare(Logic.actionsFault([{type: "CreateEvent", name: "  "}], ["CreateEvent"], "Request"),
                "Action 1 needs Name")
        compare(Logic.actionsFault([{type: "Log"}, {type: "Block"}], ["Log"], "Click"),
                "Action 2 is not valid for the current Click condition property")
        compare(Logic.optionValue({type: "boolean"}, "TRUE"), true)
        compare(Logic.optionValue({type: "number"}, "30"), 30)
        compare(Logic.actionOptionDefinitions("Block").length, 2)
        compare(Logic.actionOptionDefinitions("Nothing").length, 0)
    }
}
