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
        Qt.callLater(function () { assistantMessageList.positionViewAtEnd() })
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
        var request = assistantInput.text.trim()
        if (request.length === 0 || ruleAssistant.busy)
            return
        var history = Assistant.conversationHistory(assistantMessages)
        assistantPendingRules = []
        appendAssistantMessage("user", request)
        assistantInput.text = ""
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

    // ---- Controls -------------------------------------------------------------

    component TitleBarButton: Item {
        id: titleButton
        property string symbol: ""
        property url iconSource
        property string toolTipText: ""
        property int iconSize: 16
        property int symbolSize: 14
        property bool suppressHoverUntilExit: false
        readonly property bool visualHovered: buttonArea.containsMouse && !suppressHoverUntilExit
        signal clicked()

        implicitWidth: 28
        implicitHeight: 28
        opacity: enabled ? 1.0 : 0.38

        Rectangle {
            anchors.fill: parent
            radius: 6
            color: buttonArea.pressed ? view.controlPressed : (titleButton.visualHovered ? view.controlHover : "transparent")
            border.width: titleButton.visualHovered || buttonArea.pressed ? 1 : 0
            border.color: view.accent
        }
        TintedIcon {
            anchors.centerIn: parent
            visible: titleButton.iconSource.toString().length > 0
            source: titleButton.iconSource
            size: titleButton.iconSize
            tint: titleButton.visualHovered ? view.accent : view.textMain
        }
        Text {
            anchors.centerIn: parent
            visible: titleButton.iconSource.toString().length === 0
            text: titleButton.symbol
            font.bold: true
            font.pixelSize: titleButton.symbolSize
            color: titleButton.visualHovered ? view.accent : view.textMain
        }
        MouseArea {
            id: buttonArea
            anchors.fill: parent
            hoverEnabled: true
            onPressed: titleButton.suppressHoverUntilExit = false
            onExited: titleButton.suppressHoverUntilExit = false
            onClicked: {
                titleButton.clicked()
                titleButton.suppressHoverUntilExit = true
            }
        }
        ToolTip.visible: buttonArea.containsMouse && toolTipText.length > 0
        ToolTip.delay: 450
        ToolTip.text: toolTipText
    }

    // An SVG drawn in one colour whatever its own stroke colour.
    component TintedIcon: Item {
        id: tinted
        property url source
        property int size: 16
        property color tint: "white"
        implicitWidth: size
        implicitHeight: size
        width: size
        height: size
        Image {
            id: iconImage
            anchors.fill: parent
            source: tinted.source
            sourceSize: Qt.size(tinted.size, tinted.size)
            fillMode: Image.PreserveAspectFit
            smooth: true
            visible: false
        }
        ColorOverlay {
            anchors.fill: parent
            source: iconImage
            color: tinted.tint
        }
    }

    component ResizeZone: MouseArea {
        property var targetWindow: null
        required property int resizeEdges
        acceptedButtons: Qt.LeftButton
        hoverEnabled: true
        preventStealing: true
        onPressed: function (mouse) {
            if (mouse.button === Qt.LeftButton && targetWindow)
                targetWindow.startSystemResize(resizeEdges)
        }
    }

    component TitleResizeArea: Item {
        id: titleArea
        property var targetWindow: null
        property int edgeSize: 7
        readonly property bool canResize: !!targetWindow && targetWindow.visibility !== Window.Maximized
                                          && targetWindow.visibility !== Window.FullScreen
        anchors.fill: parent
        visible: canResize
        ResizeZone {
            objectName: "resizeTopLeft"
            targetWindow: titleArea.targetWindow
            resizeEdges: Qt.TopEdge | Qt.LeftEdge
            cursorShape: Qt.SizeFDiagCursor
            x: 0; y: 0; width: titleArea.edgeSize; height: titleArea.edgeSize
        }
        ResizeZone {
            objectName: "resizeTopRight"
            targetWindow: titleArea.targetWindow
            resizeEdges: Qt.TopEdge | Qt.RightEdge
            cursorShape: Qt.SizeBDiagCursor
            x: titleArea.width - titleArea.edgeSize; y: 0; width: titleArea.edgeSize; height: titleArea.edgeSize
        }
        ResizeZone {
            objectName: "resizeTop"
            targetWindow: titleArea.targetWindow
            resizeEdges: Qt.TopEdge
            cursorShape: Qt.SizeVerCursor
            x: titleArea.edgeSize; y: 0; width: titleArea.width - 2 * titleArea.edgeSize; height: titleArea.edgeSize
        }
    }

    component ContentResizeArea: Item {
        id: contentArea
        property var targetWindow: null
        property int edgeSize: 7
        readonly property bool canResize: !!targetWindow && targetWindow.visibility !== Window.Maximized
                                          && targetWindow.visibility !== Window.FullScreen
        anchors.fill: parent
        visible: canResize
        ResizeZone {
            objectName: "resizeBottomLeft"
            targetWindow: contentArea.targetWindow
            resizeEdges: Qt.BottomEdge | Qt.LeftEdge
            cursorShape: Qt.SizeBDiagCursor
            x: 0; y: contentArea.height - contentArea.edgeSize; width: contentArea.edgeSize; height: contentArea.edgeSize
        }
        ResizeZone {
            objectName: "resizeBottomRight"
            targetWindow: contentArea.targetWindow
            resizeEdges: Qt.BottomEdge | Qt.RightEdge
            cursorShape: Qt.SizeFDiagCursor
            x: contentArea.width - contentArea.edgeSize; y: contentArea.height - contentArea.edgeSize
            width: contentArea.edgeSize; height: contentArea.edgeSize
        }
        ResizeZone {
            objectName: "resizeBottom"
            targetWindow: contentArea.targetWindow
            resizeEdges: Qt.BottomEdge
            cursorShape: Qt.SizeVerCursor
            x: contentArea.edgeSize; y: contentArea.height - contentArea.edgeSize
            width: contentArea.width - 2 * contentArea.edgeSize; height: contentArea.edgeSize
        }
        ResizeZone {
            objectName: "resizeLeft"
            targetWindow: contentArea.targetWindow
            resizeEdges: Qt.LeftEdge
            cursorShape: Qt.SizeHorCursor
            x: 0; y: 0; width: contentArea.edgeSize; height: contentArea.height - contentArea.edgeSize
        }
        ResizeZone {
            objectName: "resizeRight"
            targetWindow: contentArea.targetWindow
            resizeEdges: Qt.RightEdge
            cursorShape: Qt.SizeHorCursor
            x: contentArea.width - contentArea.edgeSize; y: 0; width: contentArea.edgeSize
            height: contentArea.height - contentArea.edgeSize
        }
    }

    component SaveSplitButton: Item {
        id: split
        signal saveClicked()
        signal saveAsClicked()
        implicitWidth: 52
        implicitHeight: 28
        readonly property int menuWidth: 22

        Rectangle {
            anchors.fill: parent
            radius: 4
            color: view.accent
            border.color: view.accentHover
        }
        Rectangle {
            x: 0; width: split.width - split.menuWidth; height: split.height
            radius: 4
            color: saveArea.pressed ? view.controlPressed : (saveArea.containsMouse ? view.accentHover : "transparent")
        }
        Rectangle {
            x: split.width - split.menuWidth; width: split.menuWidth; height: split.height
            radius: 4
            color: menuArea.pressed ? view.controlPressed : (menuArea.containsMouse ? view.accentHover : "transparent")
        }
        Rectangle {
            x: split.width - split.menuWidth; y: 0; width: 1; height: split.height
            color: view.accentText
            opacity: 0.35
        }
        TintedIcon {
            x: Math.round((split.width - split.menuWidth - 17) / 2)
            anchors.verticalCenter: parent.verticalCenter
            source: "qrc:/img/rule-save.svg"
            size: 17
            tint: view.accentText
        }
        TintedIcon {
            x: split.width - 6 - 10
            anchors.verticalCenter: parent.verticalCenter
            source: "qrc:/img/rule-save-menu.svg"
            size: 10
            tint: view.accentText
        }
        MouseArea {
            id: saveArea
            objectName: "savePart"
            x: 0; width: split.width - split.menuWidth; height: split.height
            hoverEnabled: true
            onClicked: split.saveClicked()
            ToolTip.visible: containsMouse
            ToolTip.delay: 450
            ToolTip.text: qsTr("Save rules file")
        }
        MouseArea {
            id: menuArea
            objectName: "saveMenuPart"
            x: split.width - split.menuWidth; width: split.menuWidth; height: split.height
            hoverEnabled: true
            onClicked: saveMenu.open()
            ToolTip.visible: containsMouse && !saveMenu.visible
            ToolTip.delay: 450
            ToolTip.text: qsTr("Save As")
        }
        Menu {
            id: saveMenu
            objectName: "saveMenu"
            x: split.width - width
            y: split.height + 4
            width: 96
            padding: 4
            background: Rectangle {
                color: view.panelBg
                border.color: view.borderStrong
                radius: 4
            }
            MenuItem {
                id: saveAsItem
                objectName: "saveAsItem"
                text: qsTr("Save As")
                implicitHeight: 30
                contentItem: Text {
                    text: saveAsItem.text
                    font.pixelSize: 12
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    color: saveAsItem.highlighted ? view.accent : view.textMain
                }
                background: Rectangle {
                    color: "transparent"
                    radius: 3
                    border.width: saveAsItem.highlighted ? 1 : 0
                    border.color: view.accent
                }
                onTriggered: split.saveAsClicked()
            }
        }
    }

    component AppButton: Button {
        id: appButton
        property color textColour: enabled ? view.textMain : view.textDisabled
        implicitHeight: 32
        implicitWidth: Math.max(82, buttonText.implicitWidth + 28)
        font.pixelSize: 12
        contentItem: Text {
            id: buttonText
            text: appButton.text
            font: appButton.font
            color: appButton.textColour
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }
        background: Rectangle {
            radius: 4
            color: appButton.enabled ? view.controlBg : view.disabledControlBg
            border.width: appButton.enabled && (appButton.hovered || appButton.pressed || appButton.visualFocus) ? 2 : 1
            border.color: !appButton.enabled ? view.borderMuted
                                             : (appButton.hovered || appButton.pressed || appButton.visualFocus ? view.accent : view.borderStrong)
        }
    }

    component DangerButton: AppButton {
        textColour: enabled ? view.danger : view.textDisabled
    }

    component AccentButton: Button {
        id: accentButton
        implicitHeight: 32
        implicitWidth: Math.max(82, accentText.implicitWidth + 28)
        font.pixelSize: 12
        contentItem: Text {
            id: accentText
            text: accentButton.text
            font: accentButton.font
            color: accentButton.enabled ? view.accentText : view.textDisabled
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }
        background: Rectangle {
            radius: 4
            color: accentButton.enabled ? view.accent : view.disabledControlBg
            border.width: accentButton.enabled && (accentButton.hovered || accentButton.visualFocus) ? 2 : 1
            border.color: !accentButton.enabled ? view.accentDisabled
                                                : (accentButton.hovered || accentButton.visualFocus ? view.textMain : view.accentHover)
        }
    }

    component AppComboBox: ComboBox {
        id: combo
        property int textElideMode: Text.ElideRight
        property bool translateOperators: false
        function shown(value) { return translateOperators ? view.operatorLabel(value) : value }
        implicitHeight: 34
        implicitWidth: Math.max(132, shownText.implicitWidth + 26 + 12)
        font.pixelSize: 12
        contentItem: Text {
            id: shownText
            leftPadding: 10
            rightPadding: 26
            text: combo.currentIndex >= 0 ? combo.shown(combo.displayText) : ""
            font: combo.font
            color: combo.enabled ? view.textMain : view.textDisabled
            verticalAlignment: Text.AlignVCenter
            elide: combo.textElideMode
        }
        indicator: Text {
            x: combo.width - width - 10
            y: Math.round((combo.height - height) / 2)
            text: "v"
            font.pixelSize: 12
            color: combo.enabled ? view.accent : view.textDisabled
        }
        background: Rectangle {
            radius: 5
            color: combo.enabled ? view.controlBg : view.disabledControlBg
            border.color: combo.activeFocus ? view.accent : view.borderMuted
        }
        delegate: ItemDelegate {
            id: entry
            required property var modelData
            required property int index
            width: ListView.view ? ListView.view.width : combo.width
            height: 32
            highlighted: combo.highlightedIndex === index
            contentItem: Text {
                text: combo.shown(entry.modelData)
                font.pixelSize: 12
                elide: combo.textElideMode
                verticalAlignment: Text.AlignVCenter
                color: entry.highlighted ? view.windowBg : view.textMain
            }
            background: Rectangle {
                radius: 3
                color: entry.highlighted ? view.accent : view.panelBg
            }
        }
        popup: Popup {
            y: combo.height + 2
            width: combo.width
            implicitHeight: Math.min(contentItem.implicitHeight + 4, 260)
            padding: 2
            contentItem: ListView {
                clip: true
                implicitHeight: contentHeight
                model: combo.popup.visible ? combo.delegateModel : null
                currentIndex: combo.highlightedIndex
                boundsBehavior: Flickable.StopAtBounds
                highlightFollowsCurrentItem: true
                ScrollBar.vertical: AppScrollBar {}
            }
            background: Rectangle {
                color: view.panelBg
                border.color: view.borderStrong
                radius: 6
            }
        }
    }

    component AppSpinBox: SpinBox {
        id: spin
        implicitWidth: 116
        implicitHeight: 34
        leftPadding: 0
        rightPadding: 0
        font.pixelSize: 12
        contentItem: TextInput {
            leftPadding: 10
            rightPadding: 30
            text: spin.displayText
            font: spin.font
            color: spin.enabled ? view.textMain : view.textDisabled
            selectionColor: view.accent
            selectedTextColor: view.windowBg
            horizontalAlignment: Qt.AlignLeft
            verticalAlignment: Qt.AlignVCenter
            readOnly: !spin.editable
            validator: spin.validator
            inputMethodHints: Qt.ImhFormattedNumbersOnly
            onEditingFinished: {
                var number = Number.fromLocaleString(spin.locale, text)
                if (!isNaN(number) && number !== spin.value) {
                    spin.value = number
                    spin.valueModified()
                }
            }
        }
        up.indicator: Rectangle {
            x: spin.width - width
            width: 24
            height: spin.height / 2
            color: spin.up.pressed ? view.controlPressed : "transparent"
            Text { anchors.centerIn: parent; text: "+"; font.pixelSize: 11; color: spin.enabled ? view.accent : view.textDisabled }
        }
        down.indicator: Rectangle {
            x: spin.width - width
            y: spin.height / 2
            width: 24
            height: spin.height / 2
            color: spin.down.pressed ? view.controlPressed : "transparent"
            Text { anchors.centerIn: parent; text: "-"; font.pixelSize: 11; color: spin.enabled ? view.accent : view.textDisabled }
        }
        background: Rectangle {
            radius: 4
            color: spin.enabled ? view.controlBg : view.disabledControlBg
            border.color: spin.activeFocus ? view.accent : view.borderMuted
        }
    }

    component InputBackground: Rectangle {
        implicitHeight: 34
        color: view.panelSoft
        border.color: view.borderMuted
        radius: 4
    }

    component AppTextField: TextField {
        font.pixelSize: 12
        color: enabled ? view.textMain : view.textDisabled
        placeholderTextColor: view.textMuted
        selectByMouse: true
        selectionColor: view.accent
        selectedTextColor: view.windowBg
        background: InputBackground {}
    }

    component RuleDialogOverlay: Rectangle {
        color: view.modalOverlayColor
        radius: 8
    }

    component FieldLabel: Label {
        font.pixelSize: 12
        color: view.textMuted
        horizontalAlignment: Text.AlignRight
        verticalAlignment: Text.AlignVCenter
        Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
    }

    component SectionTitle: Label {
        font.pixelSize: 14
        font.weight: Font.DemiBold
        color: view.textMain
    }

    component ContextMenuItem: MenuItem {
        id: contextItem
        implicitWidth: 176
        implicitHeight: 36
        contentItem: Text {
            leftPadding: 12
            rightPadding: 12
            text: contextItem.text
            font.pixelSize: 13
            color: contextItem.enabled ? view.textMain : view.textDisabled
            horizontalAlignment: Text.AlignLeft
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }
        background: Rectangle {
            radius: 6
            color: contextItem.highlighted ? view.controlHover : "transparent"
            border.width: contextItem.highlighted ? 1 : 0
            border.color: view.accent
        }
    }

    component ContextMenuSeparator: MenuSeparator {
        topPadding: 6
        bottomPadding: 6
        contentItem: Rectangle { implicitHeight: 1; color: view.borderMuted }
        background: Item {}
    }

    component AppScrollBar: ScrollBar {
        id: bar
        policy: ScrollBar.AsNeeded
        visible: policy === ScrollBar.AlwaysOn || (policy === ScrollBar.AsNeeded && size < 1.0)
        hoverEnabled: true
        focusPolicy: Qt.NoFocus
        minimumSize: 0.08
        padding: 2
        implicitWidth: orientation === Qt.Vertical ? 10 : 80
        implicitHeight: orientation === Qt.Vertical ? 80 : 10
        background: Rectangle {
            x: 1; y: 1
            width: bar.width - 2
            height: bar.height - 2
            radius: Math.min(width, height) / 2
            color: view.scrollTrack
            border.color: view.scrollTrackBorder
            visible: bar.size < 1.0
        }
        contentItem: Item {
            implicitWidth: 6
            implicitHeight: 6
            Rectangle {
                anchors.centerIn: parent
                width: bar.orientation === Qt.Vertical ? 4 : parent.width
                height: bar.orientation === Qt.Vertical ? parent.height : 4
                radius: 2
                color: bar.pressed || bar.hovered || bar.active ? view.scrollThumbHover : view.scrollThumb
            }
        }
    }

    component JsonArea: Flickable {
        id: jsonFlick
        property alias text: jsonText.text
        property alias readOnly: jsonText.readOnly
        property alias textFormat: jsonText.textFormat
        property alias textDocument: jsonText.textDocument
        property alias selectedText: jsonText.selectedText
        property alias cursorPosition: jsonText.cursorPosition
        readonly property bool needsVerticalScroll: contentHeight > height + 1
        readonly property bool needsHorizontalScroll: contentWidth > width + 1
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        contentWidth: jsonText.implicitWidth
        contentHeight: jsonText.implicitHeight
        ScrollBar.vertical: AppScrollBar { policy: jsonFlick.needsVerticalScroll ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff }
        ScrollBar.horizontal: AppScrollBar { policy: jsonFlick.needsHorizontalScroll ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff }
        TextArea.flickable: TextArea {
            id: jsonText
            wrapMode: TextEdit.NoWrap
            selectByMouse: true
            persistentSelection: true
            color: view.textMain
            font.family: view.monospaceFamily
            font.pixelSize: 12
            leftPadding: 8
            topPadding: 8
            rightPadding: jsonFlick.needsVerticalScroll ? 18 : 8
            bottomPadding: jsonFlick.needsHorizontalScroll ? 18 : 8
            background: Rectangle {
                color: view.panelSoft
                border.color: view.borderMuted
                radius: 4
            }
            MouseArea {
                anchors.fill: parent
                acceptedButtons: Qt.RightButton
                onPressed: function (mouse) {
                    jsonText.forceActiveFocus()
                    jsonText.cursorPosition = jsonText.positionAt(mouse.x, mouse.y)
                    jsonMenu.popup()
                }
            }
            Menu {
                id: jsonMenu
                width: 176
                padding: 6
                background: Rectangle {
                    color: view.panelBg
                    radius: 8
                    border.color: view.borderStrong
                }
                ContextMenuItem { text: qsTr("Undo"); enabled: !jsonText.readOnly && jsonText.canUndo; onTriggered: jsonText.undo() }
                ContextMenuItem { text: qsTr("Redo"); enabled: !jsonText.readOnly && jsonText.canRedo; onTriggered: jsonText.redo() }
                ContextMenuSeparator {}
                ContextMenuItem { text: qsTr("Cut"); enabled: !jsonText.readOnly && jsonText.selectedText.length > 0; onTriggered: jsonText.cut() }
                ContextMenuItem { text: qsTr("Copy"); enabled: jsonText.selectedText.length > 0; onTriggered: jsonText.copy() }
                ContextMenuItem { text: qsTr("Paste"); enabled: !jsonText.readOnly && jsonText.canPaste; onTriggered: jsonText.paste() }
                ContextMenuItem { text: qsTr("Delete"); enabled: !jsonText.readOnly && jsonText.selectedText.length > 0; onTriggered: jsonText.remove(jsonText.selectionStart, jsonText.selectionEnd) }
                ContextMenuSeparator {}
                ContextMenuItem { text: qsTr("Select All"); enabled: jsonText.length > 0; onTriggered: jsonText.selectAll() }
            }
        }
    }

    // ---- Layout -----------------------------------------------------------------

    Rectangle {
        id: managerHeader
        objectName: "managerHeader"
        x: 0
        y: 0
        width: view.width
        height: 50
        color: view.panelBg
        border.color: view.borderStrong
        radius: view.cornerRadius

        // The bottom corners stay square.
        Rectangle {
            id: squareBottom
            x: 1
            y: parent.height - view.cornerRadius
            width: parent.width - 2
            height: view.cornerRadius - 1
            color: view.panelBg
        }
        Rectangle {
            x: 1
            y: parent.height - 1
            width: parent.width - 2
            height: 1
            color: view.borderStrong
            opacity: 0.85
        }

        MouseArea {
            objectName: "headerMoveArea"
            anchors.fill: parent
            acceptedButtons: Qt.LeftButton
            onPressed: function (mouse) {
                if (!view.embeddedMode && view.hostWindow)
                    view.hostWindow.startSystemMove()
            }
        }

        Label {
            objectName: "headerTitle"
            anchors.centerIn: parent
            width: Math.max(0, Math.min(parent.width - 680, 460))
            visible: width > 0
            horizontalAlignment: Text.AlignHCenter
            text: view.manager ? view.manager.applicationTitle : ""
            font.pixelSize: 15
            font.weight: Font.DemiBold
            color: view.textMain
            elide: Text.ElideRight
        }

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 10
            anchors.rightMargin: 12
            spacing: 10

            RowLayout {
                spacing: 4
                TitleBarButton {
                    objectName: "minimizeButton"
                    visible: !view.embeddedMode
                    symbol: "-"
                    symbolSize: 16
                    toolTipText: qsTr("Minimize window")
                    onClicked: if (view.hostWindow) view.hostWindow.showMinimized()
                }
                TitleBarButton {
                    objectName: "closeButton"
                    visible: !view.embeddedMode
                    symbol: "X"
                    symbolSize: 12
                    toolTipText: qsTr("Close Rule Manager")
                    onClicked: if (view.hostWindow) view.hostWindow.close()
                }
            }
            Item { Layout.fillWidth: true }
            TitleBarButton {
                objectName: "assistantButton"
                visible: false
                iconSource: "qrc:/img/rule-assistant.svg"
                iconSize: 17
                toolTipText: qsTr("Rule Assistant")
                onClicked: assistantDialog.open()
            }
            TitleBarButton {
                objectName: "newFileButton"
                iconSource: "qrc:/img/rule-new.svg"
                iconSize: 17
                toolTipText: qsTr("New rules file")
                onClicked: view.openFileDialog(newFileDialog)
            }
            TitleBarButton {
                objectName: "loadButton"
                iconSource: "qrc:/img/rule-load.svg"
                iconSize: 17
                toolTipText: qsTr("Load rules file")
                onClicked: view.openFileDialog(loadFileDialog)
            }
            SaveSplitButton {
                objectName: "saveButton"
                onSaveClicked: view.saveRules()
                onSaveAsClicked: view.openFileDialog(saveAsFileDialog)
            }
        }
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
        Rectangle {
            Layout.preferredWidth: 310
            Layout.fillHeight: true
            color: view.panelBg
            border.color: view.borderStrong
            radius: 6

            ColumnLayout {
                anchors.fill: parent
                anchors.margins: 10
                spacing: 8

                Label {
                    text: qsTr("Rules")
                    font.pixelSize: 15
                    font.weight: Font.DemiBold
                    color: view.textMain
                }
                ListView {
                    id: ruleList
                    objectName: "ruleList"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    clip: true
                    spacing: 6
                    model: view.rules
                    boundsBehavior: Flickable.StopAtBounds
                    ScrollBar.vertical: AppScrollBar { id: ruleListBar }
                    delegate: Rectangle {
                        id: card
                        required property var modelData
                        required property int index
                        objectName: "ruleCard" + index
                        width: Math.max(1, ruleList.width - ruleListBar.width - 2)
                        height: 58
                        radius: 5
                        color: index === view.selectedIndex ? view.controlHover : view.panelSoft
                        border.color: index === view.selectedIndex ? view.accent : view.borderMuted
                        Column {
                            anchors.fill: parent
                            anchors.margins: 8
                            spacing: 4
                            Text {
                                width: parent.width
                                text: card.modelData.id ? String(card.modelData.id) : qsTr("rule")
                                font.pixelSize: 13
                                font.weight: Font.DemiBold
                                color: view.textMain
                                elide: Text.ElideRight
                            }
                            Text {
                                width: parent.width
                                text: String(card.modelData.scope || "") + " / " + String(card.modelData.direction || "")
                                font.pixelSize: 12
                                color: view.textMuted
                                elide: Text.ElideRight
                            }
                        }
                        MouseArea {
                            anchors.fill: parent
                            onClicked: view.selectRule(card.index)
                        }
                    }
                }
                RowLayout {
                    spacing: 6
                    AppButton {
                        objectName: "addRuleButton"
                        text: qsTr("Add")
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        onClicked: view.addRule()
                    }
                    AppButton {
                        objectName: "duplicateRuleButton"
                        text: qsTr("Duplicate")
                        enabled: view.ruleSelected
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        onClicked: view.duplicateRule()
                    }
                    DangerButton {
                        objectName: "removeRuleButton"
                        text: qsTr("Remove")
                        enabled: view.ruleSelected
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        onClicked: view.requestRuleRemoval()
                    }
                }
            }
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
                                CheckBox {
                                    id: enabledSwitch
                                    objectName: "enabledSwitch"
                                    implicitWidth: 24
                                    implicitHeight: 24
                                    padding: 1
                                    hoverEnabled: true
                                    focusPolicy: Qt.StrongFocus
                                    onToggled: view.scheduleDraftCommit()
                                    indicator: Rectangle {
                                        anchors.fill: parent
                                        anchors.margins: 1
                                        radius: 3
                                        color: enabledSwitch.enabled ? view.checkboxBackground : view.disabledControlBg
                                        border.width: 2
                                        border.color: enabledSwitch.checked || enabledSwitch.hovered || enabledSwitch.activeFocus
                                                      ? view.checkboxOn : view.checkboxOff
                                        Rectangle {
                                            anchors.centerIn: parent
                                            width: 14
                                            height: 14
                                            radius: 2
                                            color: view.checkboxOn
                                            visible: enabledSwitch.checked
                                        }
                                    }
                                    contentItem: Item {}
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
                            Rectangle {
                                objectName: "conditionBox"
                                Layout.fillWidth: true
                                Layout.preferredHeight: view.conditionRows.length === 0 ? 46 : Math.max(54, view.conditionRows.length * 44 + 10)
                                color: view.panelSoft
                                border.color: view.borderMuted
                                radius: 5
                                Label {
                                    objectName: "conditionsPlaceholder"
                                    anchors.centerIn: parent
                                    visible: view.conditionRows.length === 0
                                    text: view.advancedConditions ? qsTr("Advanced conditions") : qsTr("No conditions")
                                    font.pixelSize: 12
                                    color: view.textMuted
                                }
                                Column {
                                    anchors.fill: parent
                                    anchors.margins: 6
                                    spacing: 6
                                    Repeater {
                                        // By count, so that an edit of a row keeps its
                                        // fields (and the focus) in place.
                                        model: view.conditionRows.length
                                        delegate: RowLayout {
                                            id: conditionRow
                                            required property int index
                                            readonly property var modelData: view.conditionRows[index] || {field: "", operator: "", value: ""}
                                            objectName: "conditionRow" + index
                                            width: parent ? parent.width : 0
                                            height: 38
                                            spacing: 6
                                            readonly property string fieldType: Logic.conditionFieldType(modelData.field)
                                            readonly property bool takesValue: Logic.conditionValueRequired(modelData.operator)
                                            AppComboBox {
                                                objectName: "conditionField"
                                                Layout.preferredWidth: 150
                                                model: Logic.conditionFieldOptions(view.currentScope, conditionRow.modelData.field)
                                                currentIndex: view.comboIndexOrNone(model, conditionRow.modelData.field)
                                                onActivated: view.updateCondition(conditionRow.index, "field", currentText)
                                            }
                                            AppComboBox {
                                                objectName: "conditionOperator"
                                                Layout.preferredWidth: 138
                                                translateOperators: true
                                                model: Logic.conditionOperatorsForField(conditionRow.modelData.field)
                                                currentIndex: view.comboIndexOrNone(model, conditionRow.modelData.operator)
                                                onActivated: view.updateCondition(conditionRow.index, "operator", currentText)
                                            }
                                            AppTextField {
                                                objectName: "conditionValue"
                                                Layout.fillWidth: true
                                                visible: conditionRow.takesValue && conditionRow.fieldType !== "boolean" && conditionRow.fieldType !== "enum"
                                                text: conditionRow.modelData.value
                                                placeholderText: Logic.conditionListValueRequired(conditionRow.modelData.operator) ? qsTr("comma-separated values")
                                                               : conditionRow.modelData.operator === "Regex" ? qsTr("regex pattern")
                                                               : conditionRow.fieldType === "number" ? qsTr("number") : qsTr("value")
                                                onTextEdited: view.updateCondition(conditionRow.index, "value", text)
                                            }
                                            AppComboBox {
                                                objectName: "conditionValueChoice"
                                                Layout.fillWidth: true
                                                visible: conditionRow.takesValue && conditionRow.fieldType === "enum"
                                                model: Logic.conditionFieldValues(conditionRow.modelData.field)
                                                currentIndex: view.comboIndexOrNone(model, conditionRow.modelData.value)
                                                onActivated: view.updateCondition(conditionRow.index, "value", currentText)
                                            }
                                            Label {
                                                Layout.fillWidth: true
                                                visible: !conditionRow.takesValue
                                                text: qsTr("no value")
                                                font.pixelSize: 12
                                                color: view.textMuted
                                            }
                                            DangerButton {
                                                objectName: "removeConditionButton"
                                                text: "X"
                                                implicitWidth: 42
                                                Layout.preferredWidth: 42
                                                onClicked: view.removeCondition(conditionRow.index)
                                            }
                                        }
                                    }
                                }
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
                            Rectangle {
                                Layout.fillWidth: true
                                Layout.preferredHeight: Math.max(92, view.actions.length * 42 + 10)
                                color: view.panelSoft
                                border.color: view.borderMuted
                                radius: 5
                                Column {
                                    anchors.fill: parent
                                    anchors.margins: 6
                                    spacing: 5
                                    Repeater {
                                        model: view.actions.length
                                        delegate: Rectangle {
                                            id: actionRow
                                            required property int index
                                            readonly property var modelData: view.actions[index] || {}
                                            objectName: "actionRow" + index
                                            width: parent ? parent.width : 0
                                            height: 36
                                            radius: 4
                                            color: index === view.selectedActionIndex ? view.controlHover : view.panelBg
                                            border.color: index === view.selectedActionIndex ? view.accent : view.borderMuted
                                            Text {
                                                anchors.fill: parent
                                                anchors.leftMargin: 10
                                                anchors.rightMargin: 10
                                                verticalAlignment: Text.AlignVCenter
                                                text: (actionRow.index + 1) + ". " + (actionRow.modelData.type ? actionRow.modelData.type : qsTr("Action"))
                                                font.pixelSize: 13
                                                color: view.textMain
                                                elide: Text.ElideRight
                                            }
                                            MouseArea {
                                                anchors.fill: parent
                                                onClicked: view.selectAction(actionRow.index)
                                            }
                                        }
                                    }
                                }
                            }

                            SectionTitle { text: qsTr("Action Properties") }
                            Rectangle {
                                id: optionBox
                                objectName: "actionOptionBox"
                                readonly property string actionType: view.selectedActionType()
                                readonly property var definitions: view.actionOptionDefinitions(actionType)
                                readonly property bool hasAction: view.selectedActionIndex >= 0 && view.selectedActionIndex < view.actions.length
                                Layout.fillWidth: true
                                Layout.preferredHeight: !hasAction ? 46 : Math.max(54, definitions.length * 44 + 10)
                                color: view.panelSoft
                                border.color: view.borderMuted
                                radius: 5
                                Label {
                                    anchors.centerIn: parent
                                    visible: !optionBox.hasAction || optionBox.definitions.length === 0
                                    text: !optionBox.hasAction ? qsTr("No action selected") : qsTr("No options for this action")
                                    font.pixelSize: 12
                                    color: view.textMuted
                                }
                                Column {
                                    anchors.fill: parent
                                    anchors.margins: 6
                                    spacing: 6
                                    visible: optionBox.hasAction
                                    Repeater {
                                        model: optionBox.hasAction ? optionBox.definitions : []
                                        delegate: RowLayout {
                                            id: optionRow
                                            required property var modelData
                                            objectName: "option_" + modelData.key
                                            width: parent ? parent.width : 0
                                            height: 38
                                            spacing: 8
                                            readonly property var shownValue: view.actionOptionDisplayValue(modelData)
                                            Label {
                                                Layout.preferredWidth: 116
                                                text: optionRow.modelData.label
                                                horizontalAlignment: Text.AlignRight
                                                font.pixelSize: 12
                                                color: view.textMuted
                                                elide: Text.ElideRight
                                            }
                                            AppTextField {
                                                objectName: "optionText"
                                                visible: optionRow.modelData.type === "string"
                                                Layout.fillWidth: true
                                                text: visible ? String(optionRow.shownValue) : ""
                                                placeholderText: optionRow.modelData.placeholder || ""
                                                onTextEdited: view.updateSelectedActionOption(optionRow.modelData, text)
                                            }
                                            AppSpinBox {
                                                objectName: "optionNumber"
                                                visible: optionRow.modelData.type === "number"
                                                editable: true
                                                from: optionRow.modelData.minimum !== undefined ? optionRow.modelData.minimum : 0
                                                to: optionRow.modelData.maximum !== undefined ? optionRow.modelData.maximum : 2147483647
                                                value: visible ? Number(optionRow.shownValue) : 0
                                                onValueModified: view.updateSelectedActionOption(optionRow.modelData, value)
                                            }
                                            AppComboBox {
                                                objectName: "optionChoice"
                                                visible: optionRow.modelData.type === "enum" || optionRow.modelData.type === "boolean"
                                                Layout.fillWidth: true
                                                model: optionRow.modelData.type === "boolean" ? Logic.booleanValueModel : (optionRow.modelData.values || [])
                                                currentIndex: view.comboIndex(model, String(optionRow.shownValue))
                                                onActivated: view.updateSelectedActionOption(optionRow.modelData, currentText)
                                            }
                                        }
                                    }
                                }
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

    component SmallDialog: Dialog {
        id: small
        property string heading: ""
        property string message: ""
        default property alias buttons: buttonRow.data
        modal: true
        padding: 0
        anchors.centerIn: parent
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
        Overlay.modal: RuleDialogOverlay {}
        background: Rectangle {
            color: view.panelBg
            border.color: view.borderStrong
            radius: 8
        }
        contentItem: ColumnLayout {
            spacing: 0
            Label {
                Layout.fillWidth: true
                Layout.leftMargin: 18
                Layout.rightMargin: 18
                Layout.topMargin: 18
                text: small.heading
                font.pixelSize: 14
                font.weight: Font.DemiBold
                color: view.textMain
                elide: Text.ElideRight
            }
            Label {
                objectName: "dialogMessage"
                Layout.fillWidth: true
                Layout.margins: 18
                text: small.message
                font.pixelSize: 13
                wrapMode: Text.Wrap
                color: view.textMain
            }
            RowLayout {
                id: buttonRow
                Layout.fillWidth: true
                Layout.leftMargin: 18
                Layout.rightMargin: 18
                Layout.bottomMargin: 18
                spacing: 10
            }
        }
    }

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

    Dialog {
        id: assistantDialog
        objectName: "assistantDialog"
        width: 700
        height: 630
        modal: true
        padding: 0
        anchors.centerIn: parent
        closePolicy: Popup.CloseOnEscape
        Overlay.modal: RuleDialogOverlay {}
        background: Rectangle {
            color: view.panelBg
            border.color: view.borderStrong
            radius: 8
        }
        onOpened: {
            view.ruleAssistant.refreshConfiguration()
            Qt.callLater(function () {
                assistantMessageList.positionViewAtEnd()
                assistantInput.forceActiveFocus()
            })
        }
        contentItem: ColumnLayout {
            spacing: 0
            RowLayout {
                Layout.fillWidth: true
                Layout.preferredHeight: 58
                Layout.leftMargin: 18
                Layout.rightMargin: 12
                spacing: 10
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 2
                    Label {
                        text: qsTr("Rule Assistant")
                        font.pixelSize: 15
                        font.weight: Font.DemiBold
                        color: view.textMain
                    }
                    Label {
                        objectName: "assistantStatus"
                        Layout.fillWidth: true
                        font.pixelSize: 11
                        elide: Text.ElideRight
                        text: view.ruleAssistant.ready ? view.ruleAssistant.statusText + " - " + view.ruleAssistant.modelName
                                                       : view.ruleAssistant.statusText
                        color: view.ruleAssistant.ready ? view.accent : view.danger
                    }
                }
                AppButton {
                    visible: !view.ruleAssistant.ready
                    text: qsTr("Folder")
                    onClicked: view.ruleAssistant.openAssistantFolder()
                }
                AppButton {
                    visible: !view.ruleAssistant.ready
                    text: qsTr("Refresh")
                    onClicked: view.ruleAssistant.refreshConfiguration()
                }
                TitleBarButton {
                    symbol: "X"
                    symbolSize: 12
                    toolTipText: qsTr("Close Rule Assistant")
                    onClicked: assistantDialog.close()
                }
            }
            Rectangle { Layout.fillWidth: true; Layout.preferredHeight: 1; color: view.borderMuted }
            ListView {
                id: assistantMessageList
                objectName: "assistantMessageList"
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.minimumHeight: 240
                Layout.leftMargin: 14
                Layout.rightMargin: 14
                Layout.topMargin: 12
                Layout.bottomMargin: 8
                clip: true
                spacing: 8
                boundsBehavior: Flickable.StopAtBounds
                model: view.assistantMessages
                ScrollBar.vertical: AppScrollBar {}
                delegate: Item {
                    id: bubble
                    required property var modelData
                    width: assistantMessageList.width
                    height: bubbleText.implicitHeight + 20
                    readonly property bool fromUser: modelData.role === "user"
                    Rectangle {
                        width: Math.min(assistantMessageList.width * 0.78, 510)
                        height: parent.height
                        x: bubble.fromUser ? parent.width - width : 0
                        radius: 7
                        color: bubble.fromUser ? view.controlHover : view.panelSoft
                        border.color: bubble.fromUser ? view.accent : view.borderMuted
                        Text {
                            id: bubbleText
                            anchors.fill: parent
                            anchors.margins: 10
                            text: bubble.modelData.text
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            font.pixelSize: 12
                            color: view.textMain
                        }
                    }
                }
            }
            Rectangle {
                objectName: "assistantDraftBar"
                Layout.fillWidth: true
                Layout.preferredHeight: 54
                Layout.margins: 16
                visible: view.assistantPendingRules.length > 0
                color: view.panelSoft
                border.color: view.accent
                RowLayout {
                    anchors.fill: parent
                    anchors.margins: 10
                    spacing: 10
                    Label {
                        Layout.fillWidth: true
                        text: qsTr("Valid rule drafts: %1").arg(view.assistantPendingRules.length)
                        font.pixelSize: 12
                        font.weight: Font.DemiBold
                        color: view.textMain
                    }
                    AccentButton {
                        objectName: "addDraftsButton"
                        text: view.assistantPendingRules.length === 1 ? qsTr("Add rule") : qsTr("Add rules")
                        onClicked: view.applyAssistantRules()
                    }
                }
            }
            Rectangle { Layout.fillWidth: true; Layout.preferredHeight: 1; color: view.borderMuted }
            RowLayout {
                Layout.fillWidth: true
                Layout.preferredHeight: 82
                Layout.maximumHeight: 82
                Layout.margins: 14
                spacing: 10
                TextArea {
                    id: assistantInput
                    objectName: "assistantInput"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 54
                    wrapMode: TextEdit.Wrap
                    font.pixelSize: 12
                    color: view.textMain
                    placeholderText: qsTr("Describe a rule...")
                    placeholderTextColor: view.textMuted
                    enabled: !view.ruleAssistant.busy
                    background: Rectangle {
                        color: view.panelSoft
                        radius: 6
                        border.color: assistantInput.activeFocus ? view.accent : view.borderMuted
                    }
                    Keys.onPressed: function (event) {
                        if ((event.key === Qt.Key_Return || event.key === Qt.Key_Enter) && !(event.modifiers & Qt.ShiftModifier)) {
                            event.accepted = true
                            view.sendAssistantRequest()
                        }
                    }
                }
                BusyIndicator {
                    visible: view.ruleAssistant.busy
                    running: visible
                    Layout.preferredWidth: 30
                    Layout.preferredHeight: 30
                }
                AppButton {
                    visible: view.ruleAssistant.busy
                    text: qsTr("Cancel")
                    onClicked: view.ruleAssistant.cancel()
                }
                AccentButton {
                    objectName: "assistantSendButton"
                    visible: !view.ruleAssistant.busy
                    text: qsTr("Send")
                    enabled: assistantInput.text.trim().length > 0 && view.ruleAssistant.ready
                    onClicked: view.sendAssistantRequest()
                }
            }
        }
    }
}
