import QtQuick
import QtTest
import "qrc:/rules"

// The rule manager view on real backends and files: condition rows saved as
// JsonLogic (read by jq) and loaded back, advanced conditions kept as they
// were, the scope change with its warning, the save refusals, null conditions
// that the engine must still load, the assistant's quick path and a scripted
// assistant, and the rule list operations. Every saved file is loaded by a
// real rule engine.
Item {
    id: root
    width: 1000
    height: 800

    Component {
        id: viewComponent
        RuleManagerView {
            anchors.fill: parent
        }
    }

    // A scripted assistant: notes every request and answers when told.
    Component {
        id: fakeAssistantComponent
        QtObject {
            property bool busy: false
            property bool ready: true
            property string statusText: "Scripted assistant"
            property string modelName: "script"
            property var requests: []
            signal generationReady(var result)
            signal generationFailed(string message)
            function refreshConfiguration() {}
            function openAssistantFolder() {}
            function cancel() {}
            function generate(request, catalog, history) {
                requests = requests.concat([{request: request, catalog: JSON.parse(catalog), history: JSON.parse(history)}])
            }
        }
    }

    TestCase {
        name: "RuleManagerView"
        when: windowShown

        readonly property string requestRuleFile: JSON.stringify({version: 1, rules: [
            {id: "r1", name: "First", scope: "Request", direction: "Outbound", priority: 5,
             actions: [{type: "Log"}, {type: "Block", reason: "no"}],
             conditions: {"in": ["secret", {"var": "request_url"}]}},
            {id: "r2", name: "", scope: "PageLoad", direction: "Both", actions: [{type: "Log"}]}]})

        function makeView(name, content, properties) {
            if (content === undefined)
                testHelper.remove(name)
            else
                verify(testHelper.writeFile(name, content))
            var initial = properties || {}
            initial.manager = testHelper.backend(name)
            var view = createTemporaryObject(viewComponent, root, initial)
            verify(view)
            waitForRendering(view)
            return view
        }

        function child(parent, name) {
            var found = findChild(parent, name)
            verify(found, "no " + name)
            return found
        }

        function status(view) {
            return child(view, "statusLabel").text
        }

        function engineLoads(name) {
            compare(testHelper.engineRefusal(name), "")
        }

        function ruleFile(scope, direction, conditions) {
            var rule = {id: "c", name: "Conditions", scope: scope, direction: direction, actions: [{type: "Log"}]}
            if (conditions !== undefined)
                rule.conditions = conditions
            return JSON.stringify({rules: [rule]})
        }

        function test_missing_file_then_first_save() {
            var view = makeView("first/rules.json", undefined)
            compare(status(view), "File does not exist yet. Empty rules file is ready.")
            compare(child(view, "filePathField").text, testHelper.path("first/rules.json"))
            compare(view.rules.length, 0)
            verify(!child(view, "idField").enabled)
            verify(!child(view, "duplicateRuleButton").enabled)
            compare(child(view, "scopeCombo").currentText, "Request")
            compare(child(view, "directionCombo").currentText, "Outbound")
            mouseClick(child(view, "addRuleButton"))
            compare(status(view), "Rule added")
            compare(view.selectedIndex, 0)
            verify(child(view, "idField").enabled)
            compare(child(view, "idField").text, "rule-1")
            view.saveRules()
            compare(status(view), "Saved 1 rules to " + testHelper.path("first/rules.json"))
            compare(testHelper.jq("[.version, .rules[0].id, .rules[0].actions[0].type]", "first/rules.json"),
                    "[1,\"rule-1\",\"Log\"]")
            engineLoads("first/rules.json")
        }

        // Rows built as a person does (add, choose field, operator, value),
        // saved, read by jq, and loaded back as the same rows.
        function test_rows_saved_as_jsonlogic_data() {
            return [
                {tag: "contains", scope: "PageLoad", direction: "Both", mode: "All (AND)",
                 rows: [["page_url", "Contains", "login"]], json: {"in": ["login", {"var": "page_url"}]}},
                {tag: "not in", scope: "Response", direction: "Inbound", mode: "All (AND)",
                 rows: [["response_status_code", "Not in", "301, 302,,303 "]],
                 json: {"!": {"in": [{"var": "response_status_code"}, [301, 302, 303]]}},
                 shown: ["301, 302, 303"]},
                {tag: "and of two", scope: "PageLoad", direction: "Both", mode: "All (AND)",
                 rows: [["page_url", "Contains", "login"], ["page_status_code", "Greater or equal", "400"]],
                 json: {"and": [{"in": ["login", {"var": "page_url"}]}, {">=": [{"var": "page_status_code"}, 400]}]}},
                {tag: "or of two", scope: "Request", direction: "Outbound", mode: "Any (OR)",
                 rows: [["request_method", "Equals", "POST"], ["has_body", "Is true", ""]],
                 json: {"or": [{"==": [{"var": "request_method"}, "POST"]}, {"==": [{"var": "has_body"}, true]}]}},
                {tag: "quotes and markup", scope: "Console", direction: "Both", mode: "All (AND)",
                 rows: [["console_message", "Regex", "^\"<b>\\\\d+"]],
                 json: {"regex": [{"var": "console_message"}, "^\"<b>\\\\d+"]}},
                {tag: "enum", scope: "PermissionRequest", direction: "Outbound", mode: "All (AND)",
                 rows: [["permission_name", "Not equals", "Geolocation"]],
                 json: {"!=": [{"var": "permission_name"}, "Geolocation"]}}
            ]
        }

        function test_rows_saved_as_jsonlogic(data) {
            var name = "rows-" + data.tag.replace(/ /g, "-") + ".json"
            var view = makeView(name, ruleFile(data.scope, data.direction))
            compare(child(view, "conditionsPlaceholder").text, "No conditions")
            verify(child(view, "noConditionsNotice").visible)
            for (var i = 0; i < data.rows.length; ++i) {
                view.addCondition()
                view.updateCondition(i, "field", data.rows[i][0])
                view.updateCondition(i, "operator", data.rows[i][1])
                view.updateCondition(i, "value", data.rows[i][2])
            }
            var mode = child(view, "conditionModeCombo")
            compare(mode.enabled, data.rows.length > 1)
            if (data.mode !== "All (AND)") {
                mode.currentIndex = 1
                mode.activated(1)
            }
            view.saveRules()
            compare(status(view), "Saved 1 rules to " + testHelper.path(name))
            compare(testHelper.jq(".rules[0].conditions", name), JSON.stringify(data.json))
            engineLoads(name)

            var again = makeView(name, testHelper.readFile(name))
            compare(again.advancedConditions, false)
            compare(again.conditionRows.length, data.rows.length)
            for (var j = 0; j < data.rows.length; ++j) {
                compare(again.conditionRows[j].field, data.rows[j][0])
                compare(again.conditionRows[j].operator, data.rows[j][1])
                if (data.rows[j][1] !== "Is true")
                    compare(again.conditionRows[j].value, data.shown ? data.shown[j] : data.rows[j][2])
            }
            compare(child(again, "conditionModeCombo").currentText, data.mode)
        }

        // Conditions that rows cannot hold stay as they were through an edit
        // of another field and a save.
        function test_advanced_conditions_kept_data() {
            return [
                {tag: "membership list on a text field", scope: "Request", direction: "Outbound",
                 json: {"in": [{"var": "request_method"}, ["GET", "POST"]]}},
                {tag: "nested and", scope: "PageLoad", direction: "Both",
                 json: {"and": [{"and": [{"in": ["x", {"var": "page_url"}]}, {"<": [{"var": "page_status_code"}, 1e21]}]}]}},
                {tag: "null comparison", scope: "PageLoad", direction: "Both",
                 json: {"==": [{"var": "page_status_code"}, null]}},
                {tag: "negation in a list", scope: "PageLoad", direction: "Both",
                 json: {"!": [{"in": ["x", {"var": "page_url"}]}]}},
                {tag: "text literal on a number field", scope: "PageLoad", direction: "Both",
                 json: {"==": [{"var": "page_status_code"}, "404"]}},
                {tag: "unicode and markup", scope: "PageLoad", direction: "Both",
                 json: {"or": [{"in": ["\u00e9\u0000<script>", {"var": "page_title"}]}, {"!=": [{"var": "page_title"}, null]}]}}
            ]
        }

        function test_advanced_conditions_kept(data) {
            var name = "advanced-" + data.tag.replace(/ /g, "-") + ".json"
            var view = makeView(name, ruleFile(data.scope, data.direction, data.json))
            var before = testHelper.jq(".rules[0].conditions", name)
            verify(view.advancedConditions)
            compare(child(view, "conditionsPlaceholder").text, "Advanced conditions")
            verify(!child(view, "noConditionsNotice").visible)
            child(view, "nameField").text = "Renamed"
            child(view, "domainField").text = ""
            tryVerify(function () { return view.rules[0].name === "Renamed" }, 2000)
            view.saveRules()
            compare(status(view), "Saved 1 rules to " + testHelper.path(name))
            compare(testHelper.jq(".rules[0].conditions", name), before)
            compare(testHelper.jq("[.rules[0].name, .rules[0].domain]", name), "[\"Renamed\",\"*\"]")
            engineLoads(name)
        }

        // Conditions on fields the scope does not offer allow no action.
        function test_advanced_conditions_outside_the_scope() {
            var view = makeView("outside.json", ruleFile("FileDownload", "Inbound",
                                                         {"==": [{"var": "response_status_text"}, "OK"]}))
            verify(view.advancedConditions)
            compare(child(view, "actionTypeCombo").count, 0)
            var before = testHelper.readFile("outside.json")
            view.saveRules()
            compare(status(view), "Action 1 is not valid for the current FileDownload condition property")
            verify(child(view, "saveErrorDialog").visible)
            compare(testHelper.readFile("outside.json"), before)
            child(view, "saveErrorOkButton").clicked()
            tryVerify(function () { return !child(view, "saveErrorDialog").visible })
            // A row replaces the advanced conditions.
            view.addCondition()
            verify(!view.advancedConditions)
            compare(view.conditionRows[0].field, "remote_hostname")
        }

        function openedDialog(view, name) {
            var dialog = child(view, name)
            tryVerify(function () { return dialog.opened }, 2000, name + " did not open")
            return dialog
        }

        function test_scope_change_asks_first() {
            var view = makeView("scope.json", requestRuleFile)
            compare(view.conditionRows.length, 1)
            compare(view.actions.length, 2)
            var scope = child(view, "scopeCombo")
            var click = view.scopeModel.indexOf("Click")

            view.requestScopeChange(click)
            var warning = openedDialog(view, "scopeChangeWarning")
            compare(child(warning.contentItem, "dialogMessage").text,
                    "Changing scope will remove all existing conditions for this rule.")
            compare(scope.currentText, "Request")
            mouseClick(child(warning.contentItem, "scopeCancelButton"))
            tryCompare(child(view, "statusLabel"), "text", "Scope change cancelled")
            compare(scope.currentText, "Request")
            compare(child(view, "directionCombo").currentText, "Outbound")
            compare(view.conditionRows.length, 1)
            compare(view.actions.length, 2)
            compare(view.pendingScopeIndex, -1)

            view.requestScopeChange(click)
            warning = openedDialog(view, "scopeChangeWarning")
            mouseClick(child(warning.contentItem, "scopeOkButton"))
            tryCompare(child(view, "statusLabel"), "text", "Scope changed and conditions cleared")
            compare(scope.currentText, "Click")
            compare(child(view, "directionCombo").currentText, "Both")
            compare(view.conditionRows.length, 0)
            compare(view.actions.length, 1)
            compare(view.actions[0].type, "Log")
            view.saveRules()
            compare(testHelper.jq("[.rules[0].scope, .rules[0].direction, .rules[0].conditions, [.rules[0].actions[].type]]",
                                  "scope.json"), "[\"Click\",\"Both\",{},[\"Log\"]]")
            engineLoads("scope.json")

            // Without conditions the change happens at once and drops what the
            // new scope forbids.
            var other = makeView("scope-plain.json", JSON.stringify({rules: [
                {id: "p", scope: "Request", direction: "Outbound", actions: [{type: "Block"}, {type: "Log"}]}]}))
            other.requestScopeChange(other.scopeModel.indexOf("Console"))
            verify(!child(other, "scopeChangeWarning").visible)
            compare(child(other, "scopeCombo").currentText, "Console")
            compare(status(other), "Actions removed because they are not valid for the current condition property: 1")
        }

        function test_empty_id_writes_nothing() {
            var view = makeView("empty-id.json", requestRuleFile)
            var before = testHelper.readFile("empty-id.json")
            child(view, "idField").text = ""
            wait(400) // past the draft commit: it must store nothing
            compare(view.rules[0].id, "r1")
            view.saveRules()
            var dialog = openedDialog(view, "saveErrorDialog")
            compare(child(dialog.contentItem, "dialogMessage").text, "Rule id is required")
            compare(status(view), "Rule id is required")
            compare(testHelper.readFile("empty-id.json"), before)
            mouseClick(child(dialog.contentItem, "saveErrorOkButton"))
            tryVerify(function () { return !dialog.visible })

            child(view, "idField").text = "r1"
            child(view, "directionCombo").currentIndex = view.directionModel.indexOf("Inbound")
            view.validateRules()
            compare(status(view), "Direction Inbound is not valid for scope Request")
            view.selectRule(1)
            compare(view.selectedIndex, 0)
        }

        // The manager accepts null conditions; the engine refuses them, so the
        // saved file must hold none.
        function test_null_conditions_saved_for_the_engine() {
            var content = JSON.stringify({rules: [{id: "n", scope: "Request", direction: "Outbound",
                                                   conditions: null, actions: [{type: "Log"}]}]})
            verify(testHelper.writeFile("null-original.json", content))
            verify(testHelper.engineRefusal("null-original.json").length > 0)
            var view = makeView("null.json", content)
            compare(status(view), "Loaded 1 rules")
            compare(child(view, "conditionsPlaceholder").text, "No conditions")
            view.saveRules()
            compare(testHelper.jq(".rules[0].conditions", "null.json"), "{}")
            compare(testHelper.engineRuleCount("null.json"), 1)
            // Also when the rule was never shown in the form.
            var two = JSON.stringify({rules: [{id: "a", scope: "Request", direction: "Outbound", actions: [{type: "Log"}]},
                                              {id: "b", scope: "Request", direction: "Outbound", conditions: null,
                                               actions: [{type: "Log"}]}]})
            var second = makeView("null-unshown.json", two)
            second.saveRules()
            compare(testHelper.jq(".rules[1].conditions", "null-unshown.json"), "{}")
            compare(testHelper.engineRuleCount("null-unshown.json"), 2)
        }

        function test_rule_list_operations() {
            var view = makeView("list.json", requestRuleFile)
            compare(status(view), "Loaded 2 rules")
            child(view, "nameField").text = "Edited"
            view.selectRule(1)
            compare(view.rules[0].name, "Edited")
            compare(child(view, "idField").text, "r2")
            compare(child(view, "prioritySpin").value, 100)

            mouseClick(child(view, "duplicateRuleButton"))
            compare(status(view), "Rule duplicated")
            compare(view.rules.length, 3)
            compare(view.rules[2].name, "Rule copy")
            compare(view.rules[2].id, "rule-3")
            compare(view.selectedIndex, 2)

            view.requestRuleRemoval()
            var confirmation = openedDialog(view, "removalConfirmation")
            compare(child(confirmation.contentItem, "dialogMessage").text,
                    "Are you sure you want to remove the rule 'Rule copy'?")
            keyClick(Qt.Key_Escape)
            tryCompare(child(view, "statusLabel"), "text", "Removal cancelled")
            compare(view.rules.length, 3)

            view.requestRuleRemoval()
            confirmation = openedDialog(view, "removalConfirmation")
            mouseClick(child(confirmation.contentItem, "removalConfirmButton"))
            tryCompare(child(view, "statusLabel"), "text", "Rule removed")
            compare(view.rules.length, 2)
            compare(view.selectedIndex, 1)

            // A refused load leaves list, form and path as they were.
            verify(testHelper.writeFile("broken.json", "{\"rules\": {}}"))
            view.loadRules(testHelper.path("broken.json"))
            compare(status(view), "Invalid rules JSON: root property 'rules' must be an array")
            compare(view.rules.length, 2)
            compare(child(view, "filePathField").text, testHelper.path("list.json"))

            // Actions: add, move, the option editors.
            view.selectRule(0)
            compare(view.actions.length, 2)
            verify(!child(view, "actionUpButton").enabled)
            view.selectAction(1)
            verify(!child(view, "actionDownButton").enabled)
            view.moveAction(-1)
            compare(view.actions[0].type, "Block")
            compare(view.selectedActionIndex, 0)
            compare(view.actions[1].level, "info")
            view.saveRules()
            compare(testHelper.jq("[.rules[0].name, [.rules[0].actions[].type], .rules[0].actions[1].cooldown_seconds]",
                                  "list.json"), "[\"Edited\",[\"Block\",\"Log\"],0]")
            engineLoads("list.json")

            // A failed Save As reports the backend's reason and keeps the path.
            view.saveRulesAs(testHelper.path("list.json") + "/inside/other.json")
            var failed = openedDialog(view, "saveErrorDialog")
            compare(child(failed.contentItem, "dialogMessage").text,
                    "Could not create folder " + testHelper.path("list.json") + "/inside")
            compare(child(view, "filePathField").text, testHelper.path("list.json"))
            failed.close()
            tryVerify(function () { return !failed.visible })

            view.createRulesFile(testHelper.path("fresh/new.json"))
            compare(view.rules.length, 0)
            compare(view.selectedIndex, -1)
            compare(testHelper.jq(".rules", "fresh/new.json"), "[]")
            compare(child(view, "filePathField").text, testHelper.path("fresh/new.json"))
        }

        function test_fallback_assistant() {
            var view = makeView("fallback.json", requestRuleFile)
            var dialog = child(view, "assistantDialog")
            dialog.open()
            tryVerify(function () { return dialog.opened })
            compare(child(dialog.contentItem, "assistantStatus").text, "Rule Assistant unavailable")
            var input = child(dialog.contentItem, "assistantInput")
            input.text = "block access to example.org"
            verify(!child(dialog.contentItem, "assistantSendButton").enabled)
            input.forceActiveFocus()
            keyClick(Qt.Key_Return)
            compare(view.assistantPendingRules.length, 1)
            input.text = "please log every request with a secret"
            keyClick(Qt.Key_Return)
            compare(view.assistantPendingRules.length, 0)
            compare(view.assistantMessages[view.assistantMessages.length - 1].role, "user")
            dialog.close()
        }

        function test_quick_domain_path() {
            var assistant = createTemporaryObject(fakeAssistantComponent, root)
            var view = makeView("quick.json", requestRuleFile, {ruleAssistant: assistant})
            var input = child(view, "assistantInput")
            input.text = "Block access to www.Example.org"
            view.sendAssistantRequest()
            compare(assistant.requests.length, 0)
            compare(view.assistantPendingRules.length, 1)
            var rule = view.assistantPendingRules[0]
            compare(rule.name, "Block on example.org")
            compare(rule.scope, "Navigation")
            compare(rule.direction, "Both")
            compare(rule.domain, "*.example.org")
            compare(rule.url, "*")
            compare(rule.priority, 100)
            compare(rule.id, "rule-3")
            compare(JSON.stringify(rule.conditions), "{}")
            compare(JSON.stringify(rule.actions), JSON.stringify([{type: "Block", reason: "Access to example.org blocked",
                                                                   message: ""}]))
            compare(view.assistantMessages[view.assistantMessages.length - 1].text, "Rule draft is ready.")

            input.text = "log and alert on visits to news.example with a cooldown of 30 seconds"
            view.sendAssistantRequest()
            compare(view.assistantPendingRules[0].name, "Actions on news.example")
            compare(view.assistantPendingRules[0].actions.map(function (a) { return a.type }).join(), "Log,Alert")
            compare(view.assistantPendingRules[0].actions[0].cooldown_seconds, 30)
            compare(assistant.requests.length, 0)

            input.text = "block"
            view.sendAssistantRequest()
            compare(view.assistantPendingRules.length, 0)
            verify(view.assistantMessages[view.assistantMessages.length - 1].text.indexOf("I could not understand") === 0)

            input.text = "redirect visits to example.org to https://example.com/"
            view.sendAssistantRequest()
            compare(assistant.requests.length, 1)
        }

        function test_scripted_assistant() {
            var assistant = createTemporaryObject(fakeAssistantComponent, root)
            var view = makeView("scripted.json", requestRuleFile, {ruleAssistant: assistant})
            var input = child(view, "assistantInput")
            input.text = "log requests whose body holds a password"
            view.sendAssistantRequest()
            compare(assistant.requests.length, 1)
            var sent = assistant.requests[0]
            compare(sent.request, "log requests whose body holds a password")
            compare(sent.history.length, 1)
            compare(sent.catalog.version, 1)
            compare(Object.keys(sent.catalog.actions).join(), "Log")
            verify(sent.catalog.scopes.length > 0)

            var good = {name: "Body", scope: "RequestBody", priority: 7.6, condition_mode: "any",
                        conditions: [{property: "request_body", operator: "Contains", value: "password"},
                                     {property: "request_method", operator: "Equals", value: "POST"}],
                        actions: [{type: "Log", level: "warning", include_context: "true"}]}
            var plain = {scope: "Request", url: "www.tracker.example", priority: 250000, actions: [{type: "Alert"}]}
            assistant.generationReady({message: " Two drafts ", rules: [good, plain]})
            compare(view.assistantPendingRules.length, 2)
            var first = view.assistantPendingRules[0]
            var second = view.assistantPendingRules[1]
            compare(first.id, "rule-3")
            compare(second.id, "rule-4")
            compare(first.priority, 8)
            compare(first.actions[0].include_context, false)
            compare(JSON.stringify(first.conditions), JSON.stringify({"or": [
                {"in": ["password", {"var": "request_body"}]}, {"==": [{"var": "request_method"}, "POST"]}]}))
            compare(second.name, "Generated rule")
            compare(second.domain, "*.tracker.example")
            compare(second.url, "*")
            compare(second.priority, 100)
            compare(view.assistantMessages[view.assistantMessages.length - 1].text, "Two drafts")

            view.applyAssistantRules()
            compare(view.rules.length, 4)
            compare(view.selectedIndex, 2)
            compare(status(view), "Generated rules added: 2")
            view.saveRules()
            compare(testHelper.engineRuleCount("scripted.json"), 4)

            // One bad draft keeps both out.
            input.text = "block and log the request"
            view.sendAssistantRequest()
            var twice = {scope: "Request", actions: [{type: "Block"}, {type: "Block"}]}
            assistant.generationReady({rules: [good, twice]})
            compare(view.assistantPendingRules.length, 0)
            compare(view.assistantMessages[view.assistantMessages.length - 1].text,
                    "I could not use that draft: The model generated Block more than once.")
            assistant.generationReady({rules: [{scope: "Request", actions: [{type: "Block", level: "info"}]}]})
            compare(view.assistantMessages[view.assistantMessages.length - 1].text,
                    "I could not use that draft: Block does not support level.")
            assistant.generationFailed("The model is not loaded")
            compare(view.assistantMessages[view.assistantMessages.length - 1].text, "The model is not loaded")
            compare(view.assistantPendingRules.length, 0)
        }
    }
}
