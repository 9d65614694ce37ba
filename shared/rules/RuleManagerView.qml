import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import QtQuick.Layouts
import QtQuick.Window
import Qt5Compat.GraphicalEffects
import "RuleEditorLogic.js" as Logic
import "RuleAssistantLogic.js" as Assistant

// The rule manager: one rules file at a time, its rules in a list and the
// selected rule in a form whose conditions are rows or, when rows cannot hold
// them, kept as loaded. Every file access and check goes through the backend
// in "manager"; the form is committed into the list 240 ms after the last edit
// and at every explicit step (save, validate, selection).
Rectangle {
    id: view

    required property var manager
    property var ruleAssistant: unavailableRuleAssistant
    property var hostWindow: null
    property bool embeddedMode: false
    property var themePalette: null
    property bool darkTheme: true

    // Editor state.
    property var rules: []
    property int selectedIndex: -1
    property var actions: []
    property int selectedActionIndex: -1
    property var conditionRows: []
    property bool advancedConditions: false
    property int acceptedScopeIndex: 0
    property int pendingScopeIndex: -1
    property string pendingRemovalType: ""
    property string pendingRemovalLabel: ""
    property bool restoringScopeIndex: false
    property bool updating: false
    property var assistantMessages: [{role: "assistant", text: qsTr("Describe the rule you want to create. I will prepare a validated draft for you to review.")}]
    property var assistantPendingRules: []

    readonly property var scopeModel: manager ? manager.scopeNames() : []
    readonly property var directionModel: manager ? manager.directionNames() : []
    readonly property var conditionModeModel: Logic.conditionModeModel
    readonly property bool ruleSelected: selectedIndex >= 0 && selectedIndex < rules.length
    readonly property string currentScope: scopeCombo.currentIndex >= 0 ? scopeCombo.currentText : ""
    readonly property var actionTypeModel: actionNamesForCurrentRule()

    // Colour roles: the palette's property when a palette is given, else the
    // built-in dark or light value.
    function role(name, dark, light) {
        if (themePalette && themePalette[name] !== undefined && themePalette[name] !== null)
            return themePalette[name]
        return darkTheme ? dark : light
    }
    readonly property color windowBg: role("background", "#071421", "#FFFFFF")
    readonly property color panelBg: role("panelBackground", "#071421", "#FFFFFF")
    readonly property color panelSoft: role("controlBackground", "#0A1A2A", "#FFFFFF")
    readonly property color controlBg: role("buttonBackground", "#0A1A2A", "#FFFFFF")
    readonly property color controlHover: role("hover", "#168BFF", "#BBD7FF")
    readonly property color controlPressed: role("selectionBackground", "#416A9A", "#BBD7FF")
    readonly property color disabledControlBg: role("inputDisabledBackground", "#152536", "#D3D3D3")
    readonly property color borderStrong: role("panelBorder", "#2A5F91", "#B0C4DE")
    readonly property color borderMuted: role("controlBorder", "#2A5F91", "#B0C4DE")
    readonly property color accent: role(darkTheme ? "active" : "normal", "#168BFF", "#1C365E")
    readonly property color accentHover: role("hover", "#168BFF", "#BBD7FF")
    readonly property color accentDisabled: role("inputDisabledText", "#8FA9BF", "#1C365E")
    readonly property color accentText: role("normalInverse", "#FFFFFF", "#FFFFFF")
    readonly property color textMain: role("backgroundText", "#DCEBFA", "#1C365E")
    readonly property color textMuted: role("placeholder", "#8FA9BF", "#80000000")
    readonly property color textDisabled: role("inputDisabledText", "#8FA9BF", "#1C365E")
    readonly property color danger: role("errorText", "#D92D20", "#D92D20")
    readonly property color warningSurface: darkTheme ? "#2B2309" : "#FFF8D7"
    readonly property color scrollTrack: role("scrollTrack", "#071421", "#FFFFFF")
    readonly property color scrollTrackBorder: role("scrollTrackBorder", "#2A5F91", "#B0C4DE")
    readonly property color scrollThumb: role("scrollThumb", "#2A5F91", "#1C365E")
    readonly property color scrollThumbHover: role("scrollThumbHover", "#2A5F91", "#1C365E")
    readonly property color checkboxOn: role("radioOn", "#168BFF", "#1C365E")
    readonly property color checkboxOff: role("radioOff", "#2A5F91", "#1C365E")
    readonly property color checkboxBackground: role("inputBackground", "#071421", "#FFFFFF")
    readonly property color modalOverlayColor: role("overlayModal", "#80000000", "#55000000")
    readonly property int windowCornerRadius: 14
    readonly property int cornerRadius: embeddedMode ? 6 : windowCornerRadius
    readonly property string monospaceFamily: "DejaVu Sans Mono"

    implicitWidth: 960
    implicitHeight: 780
    clip: true
    color: windowBg
    radius: cornerRadius
    border.width: 1
    border.color: borderStrong
    palette.window: windowBg
    palette.windowText: textMain
    palette.base: panelSoft
    palette.alternateBase: panelBg
    palette.text: textMain
    palette.button: controlBg
    palette.buttonText: textMain
    palette.highlight: accent
    palette.highlightedText: windowBg

    QtObject {
        id: unavailableRuleAssistant
        objectName: "unavailableRuleAssistant"
        property bool busy: false
        property bool ready: false
        property string statusText: qsTr("Rule Assistant unavailable")
        property string modelName: ""
        function refreshConfiguration() {}
        function openAssistantFolder() {}
        function cancel() {}
        function generate(request, catalog, history) {}
    }

    Connections {
        target: view.ruleAssistant
        ignoreUnknownSignals: true
        function onGenerationReady(result) { view.handleAssistantResult(result) }
        function onGenerationFailed(message) { view.appendAssistantMessage("assistant", message) }
    }

    Component.onCompleted: {
        filePathField.text = manager.defaultFilePath
        loadRules(manager.defaultFilePath)
    }

    // ---- General helpers -------------------------------------------------

    function clone(value) { return Logic.clone(value) }
    function ruleTitle(rule) { return Logic.ruleTitle(rule) }
    function operatorLabel(identifier) { return Logic.operatorLabel(identifier) }
    function comboIndex(list, value) { return Logic.comboIndex(list, value) }
    function comboIndexOrNone(list, value) { return Logic.comboIndexOrNone(list, value) }
    function pretty(value) { return Logic.pretty(value) }
    function prettyArray(value) { return Logic.prettyArray(value) }
    function isEmptyObject(value) { return Logic.isEmptyObject(value) }
    function arrayContains(list, value) { return Logic.arrayContains(list, value) }
    function supportedPropertiesForScope(scope) { return Logic.supportedPropertiesForScope(scope) }

    function parseJson(text, label, showError, kind) {
        var parsed = Logic.parseJsonText(text, kind, label)
        if (parsed.error !== undefined) {
            if (showError)
                setStatus(label + ": " + parsed.error, true)
            return null
        }
        return parsed.value
    }
    function parseObject(text, label, showError) { return parseJson(text, label, showError, "object") }
    function parseArray(text, label, showError) { return parseJson(text, label, showError, "array") }

    function setStatus(message, error) {
        statusLabel.text = message
        statusLabel.color = error ? danger : accent
    }

    function showSaveError(message) {
        var text = message ? message : qsTr("Could not save rules")
        setStatus(text, true)
        saveErrorDialog.message = text
        saveErrorDialog.open()
    }

    // ---- Condition rows ---------------------------------------------------

    function defaultConditionField() { return Logic.defaultConditionField(currentScope) }

    function setRows(rows) {
        advancedConditions = false
        conditionRows = rows
        syncConditionsFromRows()
    }

    function addCondition() {
        if (selectedIndex < 0)
            return
        var field = defaultConditionField()
        var rows = conditionRows.slice()
        rows.push({field: field, operator: Logic.defaultOperatorForField(field), value: ""})
        setRows(rows)
    }

    function removeCondition(index) {
        if (index < 0 || index >= conditionRows.length)
            return
        var rows = conditionRows.slice()
        rows.splice(index, 1)
        setRows(rows)
    }

    function updateCondition(index, key, value) {
        if (index < 0 || index >= conditionRows.length)
            return
        var rows = conditionRows.slice()
        var changed = Object.assign({}, rows[index])
        changed[key] = value
        if (key === "field") {
            if (!Logic.conditionOperatorAllowed(value, changed.operator))
                changed.operator = Logic.defaultOperatorForField(value)
            changed.value = ""
        } else if (key === "operator" && !Logic.conditionValueRequired(value)) {
            changed.value = ""
        }
        rows[index] = changed
        setRows(rows)
    }

    function conditionsFromRows() {
        return Logic.conditionsFromRows(conditionRows, conditionModeCombo.currentText, defaultConditionField())
    }

    function syncConditionsFromRows() {
        if (updating)
            return
        if (conditionRows.length > 0 || !advancedConditions)
            conditionsArea.text = pretty(conditionsFromRows())
        pruneActionsForCurrentRule(true)
        scheduleDraftCommit()
    }

    function validateConditionRows(showError) {
        var fault = Logic.conditionRowsFault(conditionRows)
        if (fault.length > 0 && showError)
            setStatus(fault, true)
        return fault.length === 0
    }

    function loadConditionRows(conditions) {
        var loaded = Logic.conditionRowsFromConditions(conditions, currentScope)
        conditionRows = loaded.rows
        advancedConditions = loaded.advanced
        conditionModeCombo.currentIndex = comboIndex(conditionModeModel, loaded.mode)
    }

    function currentRuleHasConditions() {
        if (conditionRows.length > 0)
            return true
        var text = conditionsArea.text.trim()
        return text.length > 0 && text !== "{}"
    }

    function clearConditions() {
        conditionRows = []
        advancedConditions = false
        conditionsArea.text = "{}"
    }

    function currentConditionFields() {
        if (conditionRows.length > 0) {
            var fields = []
            conditionRows.forEach(function (row) {
                if (row.field && fields.indexOf(row.field) < 0)
                    fields.push(row.field)
            })
            return fields
        }
        var parsed = Logic.parseJsonText(conditionsArea.text, "object", "")
        return parsed.error === undefined ? Logic.collectConditionFields(parsed.value) : []
    }

    // ---- Actions --------------------------------------------------------------

    function actionNamesForCurrentRule() {
        if (!manager)
            return []
        // Read for the binding: rows, conditions text and scope.
        var scope = currentScope
        var fields = currentConditionFields()
        if (fields.length === 0)
            return manager.actionNamesForScope(scope)
        var kept = fields.filter(function (field) { return Logic.conditionFieldSupportedForScope(scope, field) })
        return kept.length === 0 ? [] : manager.actionNamesForConditionProperties(scope, kept)
    }

    function actionAllowedForCurrentRule(type) { return actionNamesForCurrentRule().indexOf(type) >= 0 }

    function selectedActionType() {
        return selectedActionIndex >= 0 && selectedActionIndex < actions.length ? String(actions[selectedActionIndex].type || "") : ""
    }

    function actionOptionDefinitions(type) { return Logic.actionOptionDefinitions(type) }
    function defaultActionForType(type) { return Logic.defaultActionForType(type) }
    function normalizeAction(action) { return Logic.normalizeAction(action) }

    function actionOptionDisplayValue(option) {
        if (selectedActionIndex < 0 || selectedActionIndex >= actions.length)
            return option.defaultValue
        var value = actions[selectedActionIndex][option.key]
        return value === undefined || value === null ? option.defaultValue : value
    }

    function updateSelectedActionOption(option, value) {
        if (selectedActionIndex < 0 || selectedActionIndex >= actions.length)
            return
        var list = actions.slice()
        var action = clone(list[selectedActionIndex])
        action[option.key] = Logic.optionValue(option, value)
        list[selectedActionIndex] = action
        actions = list
        scheduleDraftCommit()
    }

    function validateActions(showError) {
        var fault = Logic.actionsFault(actions, actionNamesForCurrentRule(), scopeCombo.currentText)
        if (fault.length > 0 && showError)
            setStatus(fault, true)
        return fault.length === 0
    }

    function pruneActionsForCurrentRule(showStatus) {
        var allowed = actionNamesForCurrentRule()
        var kept = actions.filter(function (action) { return allowed.indexOf(action.type) >= 0 })
        var dropped = actions.length - kept.length
        if (dropped === 0)
            return
        actions = kept
        if (selectedActionIndex >= 0)
            selectedActionIndex = Math.min(selectedActionIndex, kept.length - 1)
        loadSelectedAction()
        if (showStatus)
            setStatus(qsTr("Actions removed because they are not valid for the current condition property: %1").arg(dropped), false)
    }

    function requestScopeChange(index) {
        if (restoringScopeIndex || updating)
            return
        if (index === acceptedScopeIndex) {
            scheduleDraftCommit()
            return
        }
        if (currentRuleHasConditions()) {
            pendingScopeIndex = index
            restoringScopeIndex = true
            scopeCombo.currentIndex = acceptedScopeIndex
            restoringScopeIndex = false
            scopeChangeWarning.open()
            return
        }
        applyScopeIndex(index, false)
    }

    function applyScopeIndex(index, clear) {
        if (index < 0 || index >= scopeModel.length)
            return
        restoringScopeIndex = true
        scopeCombo.currentIndex = index
        restoringScopeIndex = false
        acceptedScopeIndex = index
        if (clear)
            clearConditions()
        pruneActionsForCurrentRule(true)
        var direction = manager.defaultDirectionForScope(scopeModel[index])
        directionCombo.currentIndex = comboIndex(directionModel, direction)
        scheduleDraftCommit()
    }

    function commitSelectedAction(showError) {
        if (selectedActionIndex >= 0 && selectedActionIndex < actions.length) {
            var list = actions.slice()
            list[selectedActionIndex] = normalizeAction(list[selectedActionIndex])
            actions = list
        }
        return true
    }

    function loadSelectedAction() {}

    function addAction() {
        commitSelectedAction(false)
        if (actionTypeCombo.currentIndex < 0 || actionTypeCombo.count === 0)
            return
        var list = actions.slice()
        list.push(defaultActionForType(actionTypeCombo.currentText))
        actions = list
        selectedActionIndex = list.length - 1
        scheduleDraftCommit()
    }

    function requestActionRemoval() {
        if (selectedActionIndex < 0 || selectedActionIndex >= actions.length)
            return
        pendingRemovalType = "action"
        var type = selectedActionType()
        pendingRemovalLabel = type.length > 0 ? type : qsTr("selected action")
        removalConfirmation.open()
    }

    function removeAction() {
        if (selectedActionIndex < 0 || selectedActionIndex >= actions.length)
            return
        var list = actions.slice()
        list.splice(selectedActionIndex, 1)
        actions = list
        selectedActionIndex = Math.min(selectedActionIndex, list.length - 1)
        scheduleDraftCommit()
    }

    function moveAction(delta) {
        var target = selectedActionIndex + delta
        if (selectedActionIndex < 0 || target < 0 || target >= actions.length)
            return
        commitSelectedAction(false)
        var list = actions.slice()
        var moved = list.splice(selectedActionIndex, 1)[0]
        list.splice(target, 0, moved)
        actions = list
        selectedActionIndex = target
        scheduleDraftCommit()
    }

    function selectAction(index) {
        if (index === selectedActionIndex)
            return
        commitSelectedAction(false)
        selectedActionIndex = index
        scheduleDraftCommit()
    }

    // ---- File and rule list operations -------------------------------------

    function refreshPreview() { previewArea.text = manager.previewJson(rules) }

    function loadRules(path) {
        var result = manager.loadRules(path)
        if (!result.ok) {
            setStatus(result.message, true)
            return
        }
        updating = true
        rules = result.rules ? result.rules : []
        selectedIndex = rules.length > 0 ? 0 : -1
        loadSelectedRule()
        updating = false
        filePathField.text = path
        refreshPreview()
        setStatus(result.message, false)
    }

    function saveTo(path) {
        if (!commitCurrentRule(true)) {
            showSaveError(statusLabel.text)
            return false
        }
        var result = manager.saveRules(path, rules)
        if (!result.ok) {
            showSaveError(result.message)
            return false
        }
        setStatus(result.message, false)
        return true
    }

    function saveRules() {
        if (filePathField.text.length === 0) {
            showSaveError(qsTr("Choose a rules file first"))
            return
        }
        saveTo(filePathField.text)
    }

    function saveRulesAs(path) {
        if (!path)
            return
        if (saveTo(path))
            filePathField.text = path
    }

    function validateRules() {
        if (!commitCurrentRule(true))
            return
        var result = manager.validateRules(rules)
        setStatus(result.message, !result.ok)
    }

    function setEmptyRules() {
        updating = true
        rules = []
        selectedIndex = -1
        loadSelectedRule()
        updating = false
        refreshPreview()
        setStatus(qsTr("Empty rules file"), false)
    }

    function createRulesFile(path) {
        if (!path)
            return
        setEmptyRules()
        filePathField.text = path
        var result = manager.saveRules(path, rules)
        if (!result.ok)
            showSaveError(result.message)
        else
            setStatus(result.message, false)
    }

    function showRule(index) {
        updating = true
        selectedIndex = index
        loadSelectedRule()
        updating = false
        refreshPreview()
    }

    function addRule() {
        commitCurrentRule(false)
        var list = rules.slice()
        list.push(manager.defaultRule(rules))
        rules = list
        showRule(list.length - 1)
        setStatus(qsTr("Rule added"), false)
    }

    function duplicateRule() {
        if (!ruleSelected || !commitCurrentRule(true))
            return
        var copy = clone(rules[selectedIndex])
        copy.id = manager.defaultRule(rules).id
        copy.name = qsTr("%1 copy").arg(copy.name ? copy.name : qsTr("Rule"))
        var list = rules.slice()
        list.push(copy)
        rules = list
        showRule(list.length - 1)
        setStatus(qsTr("Rule duplicated"), false)
    }

    function requestRuleRemoval() {
        if (!ruleSelected)
            return
        var rule = rules[selectedIndex]
        pendingRemovalType = "rule"
        pendingRemovalLabel = rule.name ? rule.name : (rule.id ? rule.id : qsTr("selected rule"))
        removalConfirmation.open()
    }

    function removeRule() {
        if (!ruleSelected)
            return
        var list = rules.slice()
        list.splice(selectedIndex, 1)
        rules = list
        showRule(list.length === 0 ? -1 : Math.min(selectedIndex, list.length - 1))
        setStatus(qsTr("Rule removed"), false)
    }

    function selectRule(index) {
        if (index === selectedIndex)
            return
        if (!commitCurrentRule(true))
            return
        showRule(index)
    }

    function loadSelectedRule() {
        var rule = ruleSelected ? rules[selectedIndex] : null
        idField.text = rule && rule.id !== undefined && rule.id !== null ? String(rule.id) : ""
        nameField.text = rule && rule.name !== undefined && rule.name !== null ? String(rule.name) : ""
        enabledSwitch.checked = !rule || rule.enabled !== false
        var priority = rule && rule.priority !== undefined && rule.priority !== null ? Number(rule.priority) : 100
        prioritySpin.value = isNaN(priority) ? 100 : priority
        var scope = rule && rule.scope !== undefined ? String(rule.scope) : "Request"
        restoringScopeIndex = true
        scopeCombo.currentIndex = comboIndex(scopeModel, scope)
        restoringScopeIndex = false
        acceptedScopeIndex = scopeCombo.currentIndex
        var direction = rule && rule.direction !== undefined && rule.direction !== null && String(rule.direction).length > 0
                ? String(rule.direction) : (rule ? manager.defaultDirectionForScope(scopeCombo.currentText) : "Outbound")
        directionCombo.currentIndex = comboIndex(directionModel, direction)
        domainField.text = rule && rule.domain ? String(rule.domain) : "*"
        urlField.text = rule && rule.url ? String(rule.url) : "*"
        if (rule) {
            conditionsArea.text = pretty(rule.conditions)
            loadConditionRows(rule.conditions)
            actions = (Array.isArray(rule.actions) ? clone(rule.actions) : []).map(normalizeAction)
            selectedActionIndex = actions.length > 0 ? 0 : -1
            mappingArea.text = prettyArray(rule.mapping)
            eventArea.text = pretty(rule.event)
            transformArea.text = pretty(rule.transform)
        } else {
            conditionRows = []
            advancedConditions = false
            conditionModeCombo.currentIndex = 0
            conditionsArea.text = "{}"
            actions = []
            selectedActionIndex = -1
            mappingArea.text = "[]"
            eventArea.text = "{}"
            transformArea.text = "{}"
        }
    }

    function scheduleDraftCommit() {
        if (!updating)
            draftTimer.restart()
    }

    function commitCurrentRule(showError) {
        if (updating || !ruleSelected)
            return true
        var rule = ruleFromForm(showError)
        if (!rule)
            return false
        var list = rules.slice()
        list[selectedIndex] = rule
        rules = list
        refreshPreview()
        return true
    }

    function ruleFromForm(showError) {
        commitSelectedAction(showError)
        if (!validateActions(showError) || !validateConditionRows(showError))
            return null
        if (conditionRows.length > 0 || !advancedConditions)
            conditionsArea.text = pretty(conditionsFromRows())
        var conditions = parseObject(conditionsArea.text, qsTr("Conditions JSON Logic"), showError)
        if (conditions === null)
            return null
        var mapping = parseArray(mappingArea.text, qsTr("Mapping JSON"), showError)
        if (mapping === null)
            return null
        var event = parseObject(eventArea.text, qsTr("Event JSON"), showError)
        if (event === null)
            return null
        var transform = parseObject(transformArea.text, qsTr("Transform JSON"), showError)
        if (transform === null)
            return null
        var id = idField.text.trim()
        if (id.length === 0) {
            if (showError)
                setStatus(qsTr("Rule id is required"), true)
            return null
        }
        var scope = scopeCombo.currentText
        var direction = directionCombo.currentText
        if (!manager.directionAllowedForScope(scope, direction)) {
            if (showError)
                setStatus(qsTr("Direction %1 is not valid for scope %2").arg(direction).arg(scope), true)
            return null
        }
        var domain = domainField.text.trim()
        var url = urlField.text.trim()
        return {
            id: id,
            name: nameField.text.trim(),
            enabled: enabledSwitch.checked,
            priority: prioritySpin.value,
            scope: scope,
            direction: direction,
            domain: domain.length > 0 ? domain : "*",
            url: url.length > 0 ? url : "*",
            actions: clone(actions),
            conditions: conditions,
            mapping: mapping,
            event: event,
            transform: transform
        }
    }

    // ---- Rule assistant --------------------------------------------------------

    function appendAssistantMessage(role, text, drafts) {
        var trimmed = text === undefined || text === null ? "" : String(text).trim()
        if (trimmed.length === 0)
            return
        var record = {role: role, text: trimmed}
        if (drafts && drafts.length > 0)
            record.rule_drafts = clone(drafts)
        var list = assistantMessages.slice()
        list.push(record)
        assistantMessages = list
        Qt.callLater(function () { assistantDialog.messageList.positionViewAtEnd() })
    }

    function assistantContext() {
        return {manager: view.manager, scopeModel: view.scopeModel}
    }

    function assistantRuleFromDraft(draft, existingRules) {
        return Assistant.ruleFromDraft(assistantContext(), draft, existingRules)
    }

    function handleAssistantResult(result) {
        var outcome = Assistant.convertResult(assistantContext(), result, rules)
        if (!outcome.ok) {
            assistantPendingRules = []
            appendAssistantMessage("assistant", outcome.message)
            return
        }
        assistantPendingRules = outcome.rules
        appendAssistantMessage("assistant", outcome.message, result && Array.isArray(result.rules) ? result.rules : [])
    }

    function sendAssistantRequest() {
        var request = assistantDialog.input.text.trim()
        if (request.length === 0 || ruleAssistant.busy)
            return
        var history = Assistant.conversationHistory(assistantMessages)
        assistantPendingRules = []
        appendAssistantMessage("user", request)
        assistantDialog.input.text = ""
        if (!Assistant.requestHasActionIntent(request)) {
            appendAssistantMessage("assistant", Assistant.unsupportedRequestMessage())
            return
        }
        var quick = Assistant.fastDomainResult(assistantContext(), request)
        if (quick) {
            handleAssistantResult(quick)
            return
        }
        ruleAssistant.generate(request, JSON.stringify(Assistant.capabilityCatalog(assistantContext(), request)),
                               JSON.stringify(history))
    }

    function applyAssistantRules() {
        if (assistantPendingRules.length === 0)
            return
        if (!commitCurrentRule(true)) {
            appendAssistantMessage("assistant", qsTr("Fix the current rule before adding the generated draft."))
            return
        }
        var combined = rules.concat(clone(assistantPendingRules))
        var check = manager.validateRules(combined)
        if (!check.ok) {
            appendAssistantMessage("assistant", qsTr("The generated draft could not be added: %1").arg(check.message))
            return
        }
        var added = assistantPendingRules.length
        var first = rules.length
        rules = combined
        showRule(first)
        assistantPendingRules = []
        setStatus(qsTr("Generated rules added: %1").arg(added), false)
        appendAssistantMessage("assistant", qsTr("Rules added to the current file: %1").arg(added))
    }

    Timer {
        id: draftTimer
        objectName: "draftTimer"
        interval: 240
        repeat: false
        onTriggered: view.commitCurrentRule(false)
    }

    // ---- Layout -----------------------------------------------------------------

    RuleManagerHeader {
        id: managerHeader
        objectName: "managerHeader"
        view: view
        onAssistantRequested: assistantDialog.open()
        onNewFileRequested: view.openFileDialog(newFileDialog)
        onLoadRequested: view.openFileDialog(loadFileDialog)
        onSaveRequested: view.saveRules()
        onSaveAsRequested: view.openFileDialog(saveAsFileDialog)
    }

    function openFileDialog(dialog) {
        dialog.currentFolder = manager.folderUrlForPath(filePathField.text)
        dialog.open()
    }

    RowLayout {
        anchors.fill: parent
        anchors.topMargin: managerHeader.height + 12
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        anchors.bottomMargin: 12
        spacing: 12

        // Rule list.
        RuleListPanel {
            view: view
            Layout.preferredWidth: 310
            Layout.fillHeight: true
        }

        // Editor.
        Rectangle {
            Layout.fillWidth: true
            Layout.fillHeight: true
            color: view.panelBg
            border.color: view.borderStrong
            radius: 6

            ColumnLayout {
                anchors.fill: parent
                anchors.margins: 12
                spacing: 10

                RowLayout {
                    spacing: 8
                    Label {
                        text: qsTr("Rules file")
                        font.pixelSize: 12
                        color: view.textMuted
                    }
                    AppTextField {
                        id: filePathField
                        objectName: "filePathField"
                        Layout.fillWidth: true
                        readOnly: true
                    }
                    AppButton {
                        objectName: "validateButton"
                        text: qsTr("Validate")
                        onClicked: view.validateRules()
                    }
                }

                RowLayout {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    spacing: 0

                    Flickable {
                        id: editorFlick
                        objectName: "editorFlick"
                        Layout.preferredWidth: 570
                        Layout.minimumWidth: 470
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        clip: true
                        boundsBehavior: Flickable.StopAtBounds
                        flickableDirection: Flickable.VerticalFlick
                        contentWidth: editorColumn.width
                        contentHeight: editorColumn.implicitHeight
                        ScrollBar.vertical: AppScrollBar { id: editorBar }

                        ColumnLayout {
                            id: editorColumn
                            width: Math.max(450, editorFlick.width - editorBar.width - 18)
                            spacing: 12

                            SectionTitle { text: qsTr("Rule") }
                            GridLayout {
                                Layout.fillWidth: true
                                columns: 2
                                columnSpacing: 10
                                rowSpacing: 8
                                enabled: view.ruleSelected

                                FieldLabel { text: qsTr("ID") }
                                AppTextField {
                                    id: idField
                                    objectName: "idField"
                                    Layout.fillWidth: true
                                    onTextChanged: view.scheduleDraftCommit()
                                }
                                FieldLabel { text: qsTr("Name") }
                                AppTextField {
                                    id: nameField
                                    objectName: "nameField"
                                    Layout.fillWidth: true
                                    onTextChanged: view.scheduleDraftCommit()
                                }
                                FieldLabel { text: qsTr("Enabled") }
                                AppCheckBox {
                                    id: enabledSwitch
                                    objectName: "enabledSwitch"
                                    onToggled: view.scheduleDraftCommit()
                                }
                                FieldLabel { text: qsTr("Priority") }
                                AppSpinBox {
                                    id: prioritySpin
                                    objectName: "prioritySpin"
                                    from: 1
                                    to: 100000
                                    editable: true
                                    onValueModified: view.scheduleDraftCommit()
                                }
                                FieldLabel { text: qsTr("Scope") }
                                AppComboBox {
                                    id: scopeCombo
                                    objectName: "scopeCombo"
                                    Layout.fillWidth: true
                                    model: view.scopeModel
                                    onActivated: function (index) { view.requestScopeChange(index) }
                                }
                                FieldLabel { text: qsTr("Direction") }
                                AppComboBox {
                                    id: directionCombo
                                    objectName: "directionCombo"
                                    Layout.fillWidth: true
                                    model: view.directionModel
                                    onActivated: view.scheduleDraftCommit()
                                }
                                FieldLabel { text: qsTr("Domain") }
                                AppTextField {
                                    id: domainField
                                    objectName: "domainField"
                                    Layout.fillWidth: true
                                    onTextChanged: view.scheduleDraftCommit()
                                }
                                FieldLabel { text: qsTr("URL") }
                                AppTextField {
                                    id: urlField
                                    objectName: "urlField"
                                    Layout.fillWidth: true
                                    onTextChanged: view.scheduleDraftCommit()
                                }
                            }

                            RowLayout {
                                Layout.fillWidth: true
                                spacing: 8
                                SectionTitle {
                                    text: qsTr("Conditions")
                                    Layout.fillWidth: true
                                }
                                AppComboBox {
                                    id: conditionModeCombo
                                    objectName: "conditionModeCombo"
                                    Layout.preferredWidth: 132
                                    model: view.conditionModeModel
                                    translateOperators: true
                                    enabled: view.ruleSelected && view.conditionRows.length > 1
                                    onActivated: {
                                        view.advancedConditions = false
                                        view.syncConditionsFromRows()
                                    }
                                }
                                AppButton {
                                    objectName: "addConditionButton"
                                    text: qsTr("Add")
                                    enabled: view.ruleSelected
                                    onClicked: view.addCondition()
                                }
                            }
                            RuleConditionList {
                                objectName: "conditionBox"
                                view: view
                                Layout.fillWidth: true
                            }
                            Rectangle {
                                objectName: "noConditionsNotice"
                                Layout.fillWidth: true
                                Layout.preferredHeight: 50
                                visible: view.ruleSelected && view.conditionRows.length === 0 && !view.advancedConditions
                                color: view.warningSurface
                                border.color: view.accent
                                radius: 5
                                RowLayout {
                                    anchors.fill: parent
                                    anchors.margins: 10
                                    spacing: 10
                                    Text {
                                        Layout.preferredWidth: 22
                                        text: "!"
                                        font.pixelSize: 18
                                        font.bold: true
                                        color: view.accent
                                        horizontalAlignment: Text.AlignHCenter
                                    }
                                    Text {
                                        Layout.fillWidth: true
                                        text: qsTr("No conditions: this rule matches every event in the selected scope, domain, and URL.")
                                        font.pixelSize: 12
                                        wrapMode: Text.WordWrap
                                        color: view.textMain
                                    }
                                }
                            }

                            SectionTitle { text: qsTr("Actions") }
                            RowLayout {
                                spacing: 8
                                AppComboBox {
                                    id: actionTypeCombo
                                    objectName: "actionTypeCombo"
                                    Layout.preferredWidth: 200
                                    implicitWidth: 200
                                    textElideMode: Text.ElideNone
                                    model: view.actionTypeModel
                                    enabled: view.ruleSelected
                                }
                                AppButton {
                                    objectName: "addActionButton"
                                    text: qsTr("Add")
                                    enabled: view.ruleSelected
                                    onClicked: view.addAction()
                                }
                                AppButton {
                                    objectName: "actionUpButton"
                                    text: qsTr("Up")
                                    enabled: view.selectedActionIndex > 0
                                    onClicked: view.moveAction(-1)
                                }
                                AppButton {
                                    objectName: "actionDownButton"
                                    text: qsTr("Down")
                                    enabled: view.selectedActionIndex >= 0 && view.selectedActionIndex < view.actions.length - 1
                                    onClicked: view.moveAction(1)
                                }
                                DangerButton {
                                    objectName: "removeActionButton"
                                    text: qsTr("Remove")
                                    enabled: view.selectedActionIndex >= 0 && view.selectedActionIndex < view.actions.length
                                    onClicked: view.requestActionRemoval()
                                }
                            }
                            RuleActionList {
                                view: view
                                Layout.fillWidth: true
                            }

                            SectionTitle { text: qsTr("Action Properties") }
                            RuleActionOptions {
                                objectName: "actionOptionBox"
                                view: view
                                Layout.fillWidth: true
                            }

                            JsonArea { id: conditionsArea; objectName: "conditionsArea"; visible: false; enabled: false; Layout.preferredHeight: 0; text: "{}"; onTextChanged: if (!view.updating) view.scheduleDraftCommit() }
                            JsonArea { id: mappingArea; objectName: "mappingArea"; visible: false; enabled: false; Layout.preferredHeight: 0; text: "[]" }
                            JsonArea { id: eventArea; objectName: "eventArea"; visible: false; enabled: false; Layout.preferredHeight: 0; text: "{}" }
                            JsonArea { id: transformArea; objectName: "transformArea"; visible: false; enabled: false; Layout.preferredHeight: 0; text: "{}" }
                        }
                    }

                    // The preview pane, not shown.
                    Rectangle {
                        Layout.preferredWidth: 0
                        Layout.minimumWidth: 0
                        Layout.maximumWidth: 0
                        Layout.fillHeight: true
                        visible: false
                        color: view.panelSoft
                        border.color: view.borderMuted
                        radius: 5
                        ColumnLayout {
                            anchors.fill: parent
                            anchors.margins: 10
                            spacing: 8
                            RowLayout {
                                Label { text: qsTr("Rules Preview"); color: view.textMain }
                                Label {
                                    Layout.maximumWidth: 260
                                    text: view.ruleSelected ? view.ruleTitle(view.rules[view.selectedIndex]) : ""
                                    font.pixelSize: 12
                                    color: view.textMuted
                                    elide: Text.ElideRight
                                }
                            }
                            JsonArea {
                                id: previewArea
                                objectName: "previewArea"
                                Layout.fillWidth: true
                                Layout.fillHeight: true
                                readOnly: true
                            }
                        }
                    }
                }

                Label {
                    id: statusLabel
                    objectName: "statusLabel"
                    Layout.fillWidth: true
                    font.pixelSize: 12
                    elide: Text.ElideRight
                    color: view.textMuted
                }
            }
        }
    }

    // ---- File dialogs ---------------------------------------------------------

    FileDialog {
        id: loadFileDialog
        objectName: "loadFileDialog"
        title: qsTr("Load rules file")
        fileMode: FileDialog.OpenFile
        nameFilters: [qsTr("Rules files (*.json)"), qsTr("All files (*)")]
        onAccepted: view.loadRules(view.manager.pathFromUrl(selectedFile))
    }
    FileDialog {
        id: newFileDialog
        objectName: "newFileDialog"
        title: qsTr("Create rules file")
        fileMode: FileDialog.SaveFile
        defaultSuffix: "json"
        nameFilters: [qsTr("Rules files (*.json)"), qsTr("All files (*)")]
        onAccepted: view.createRulesFile(view.manager.pathFromUrl(selectedFile))
    }
    FileDialog {
        id: saveAsFileDialog
        objectName: "saveAsFileDialog"
        title: qsTr("Save rules file as")
        fileMode: FileDialog.SaveFile
        defaultSuffix: "json"
        nameFilters: [qsTr("Rules files (*.json)"), qsTr("All files (*)")]
        onAccepted: view.saveRulesAs(view.manager.pathFromUrl(selectedFile))
    }

    // ---- Dialogs ----------------------------------------------------------------

    SmallDialog {
        id: scopeChangeWarning
        objectName: "scopeChangeWarning"
        width: 620
        heading: qsTr("Change scope")
        message: qsTr("Changing scope will remove all existing conditions for this rule.")
        property bool confirmed: false
        onAboutToShow: confirmed = false
        onClosed: {
            if (confirmed) {
                if (view.pendingScopeIndex >= 0)
                    view.applyScopeIndex(view.pendingScopeIndex, true)
                view.pendingScopeIndex = -1
                view.setStatus(qsTr("Scope changed and conditions cleared"), false)
            } else {
                view.pendingScopeIndex = -1
                view.setStatus(qsTr("Scope change cancelled"), false)
            }
        }
        AppButton {
            objectName: "scopeCancelButton"
            text: qsTr("Cancel")
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            onClicked: scopeChangeWarning.close()
        }
        AccentButton {
            objectName: "scopeOkButton"
            text: qsTr("OK")
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            onClicked: {
                scopeChangeWarning.confirmed = true
                scopeChangeWarning.close()
            }
        }
    }

    SmallDialog {
        id: removalConfirmation
        objectName: "removalConfirmation"
        width: 520
        heading: qsTr("Confirm removal")
        message: view.pendingRemovalType === "rule"
                 ? qsTr("Are you sure you want to remove the rule '%1'?").arg(view.pendingRemovalLabel)
                 : qsTr("Are you sure you want to remove the %1 action?").arg(view.pendingRemovalLabel)
        property bool confirmed: false
        onAboutToShow: confirmed = false
        onClosed: {
            var type = view.pendingRemovalType
            view.pendingRemovalType = ""
            view.pendingRemovalLabel = ""
            if (!confirmed) {
                view.setStatus(qsTr("Removal cancelled"), false)
                return
            }
            if (type === "rule")
                view.removeRule()
            else if (type === "action")
                view.removeAction()
        }
        AppButton {
            objectName: "removalCancelButton"
            text: qsTr("Cancel")
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            onClicked: removalConfirmation.close()
        }
        AccentButton {
            objectName: "removalConfirmButton"
            text: qsTr("Remove")
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            onClicked: {
                removalConfirmation.confirmed = true
                removalConfirmation.close()
            }
        }
    }

    SmallDialog {
        id: saveErrorDialog
        objectName: "saveErrorDialog"
        width: 560
        heading: qsTr("Save failed")
        Item { Layout.fillWidth: true }
        AccentButton {
            objectName: "saveErrorOkButton"
            text: qsTr("OK")
            Layout.preferredWidth: 140
            onClicked: saveErrorDialog.close()
        }
    }

    RuleAssistantDialog {
        id: assistantDialog
        objectName: "assistantDialog"
        view: view
    }
}
