.pragma library
.import "RuleEditorLogic.js" as Logic

// The rule assistant's drafting without a window: what a request in words
// asks for, the quick answer to a request about one domain, the capability
// catalog and the history sent to an assistant, and the conversion and check
// of the drafts it returns. "context" is {manager, scopeModel}.

function unsupportedRequestMessage() {
    return qsTr("I could not understand that as a supported ZOLT rule. No changes were made. Try, for example:")
            + " \"Block access to example.com.\""
}

function normalizedRequest(request) {
    var text = String(request === undefined || request === null ? "" : request).trim().toLowerCase()
    try {
        return text.normalize("NFD").replace(/[\u0300-\u036f]/g, "")
    } catch (error) {
        return text
    }
}

function appendUnique(list, value) {
    if (list.indexOf(value) < 0)
        list.push(value)
}

function anyMatch(text, patterns) {
    return patterns.some(function (pattern) { return new RegExp(pattern).test(text) })
}

function requestedActionTypes(request) {
    var text = normalizedRequest(request)
    var types = []
    if (anyMatch(text, ["\\bblock", "\\bprevent", "\\bdeny", "\\bforbid", "\\bdisallow", "\\bstop\\b", "do not allow",
                        "don't allow", "bloku", "neleis", "draus", "sustab"]))
        types.push("Block")
    if (anyMatch(text, ["\\bredirect", "\\breroute", "\\bsend\\b.*\\bto\\b", "nukreip"]))
        types.push("RedirectToUrl")
    if (anyMatch(text, ["\\blog\\b", "\\brecord\\b", "registru", "logink"]))
        types.push("Log")
    if (anyMatch(text, ["\\bcreate(?:\\s+\\w+){0,3}\\s+event\\b", "\\bemit(?:\\s+\\w+){0,2}\\s+event\\b", "sukurk.*ivyk"]))
        types.push("CreateEvent")
    if (anyMatch(text, ["\\bscreenshot\\b", "screen shot", "\\bcapture\\b", "\\bsnapshot\\b", "ekrano", "nuotrauk"]))
        types.push("TakeScreenshot")
    if (anyMatch(text, ["\\balert\\b", "\\bnotify\\b", "\\bwarn\\b", "ispe", "pranes"]))
        types.push("Alert")
    if (anyMatch(text, ["\\btranslate\\b", "\\breplace\\b", "\\bredact\\b", "\\bmask\\b", "versk", "pakeis", "masku"])) {
        var upload = anyMatch(text, ["\\bupload", "before upload", "\\boutgoing\\b", "\\bbefore sending\\b", "\\bsent\\b",
                                     "ikel", "siunc"])
        var receive = anyMatch(text, ["\\bon receive", "\\breceiv", "\\bincoming\\b", "\\bresponse\\b", "\\bdownload",
                                      "gaun", "atsiunc"])
        if (upload || !receive)
            types.push("TranslateBeforeUpload")
        if (receive || !upload)
            types.push("TranslateOnReceive")
    }
    return types
}

function requestHasActionIntent(request) {
    var text = normalizedRequest(request)
    if (text.length === 0 || text.split(/\s+/).length < 2)
        return false
    return requestedActionTypes(request).length > 0
}

function likelyScopes(request, requestedTypes) {
    var text = normalizedRequest(request)
    var scopes = []
    var table = [
        [["page\\s*context|viewport|scroll"], "PageContext"],
        [["page\\s*load|document\\s*load|loaded\\s+page|page\\s+title|page\\s+status|page\\s+content\\s*type"], "PageLoad"],
        [["\\bnavigat|\\baccess\\b|\\bvisit\\b|\\bwebsite\\b|\\bsite\\b|\\bdomain\\b|\\bbrowse\\b|\\bgo\\s+to\\b",
          "navigu|atidaryk.*puslap|svetain"], "Navigation"],
        [["\\bclick|\\bbutton\\b|paspaud"], "Click"],
        [["\\bform\\b|\\bsubmit|forma|pateik"], "FormSubmit"],
        [["request\\s*header|uzklaus.*antrast"], "RequestHeader"],
        [["response\\s*header|atsak.*antrast"], "ResponseHeader"],
        [["request\\s*body|request\\s*payload|uzklaus.*turin"], "RequestBody"],
        [["response\\s*body|response\\s*content|atsak.*turin"], "ResponseBody"],
        [["\\bdom\\b|mutation|element.*change"], "DOMMutation"],
        [["script\\s*download|javascript\\s*(?:file|resource)|\\bscript\\b"], "ScriptDownload"],
        [["\\bcookie|sausainiuk"], "CookieAccess"],
        [["local\\s*storage|session\\s*storage|\\bstorage\\b|saugykl"], "StorageAccess"],
        [["file\\s*upload|upload(?:ed|ing)?\\s+(?:a\\s+)?file|ikel.*fail"], "FileUpload"],
        [["file\\s*download|download(?:ed|ing)?\\s+(?:a\\s+)?file|atsisiun.*fail"], "FileDownload"],
        [["permission\\s*request|pras.*leidim"], "PermissionRequest"],
        [["permission\\s*response|leidim.*atsak"], "PermissionResponse"],
        [["\\bxhr\\b"], "XHR"],
        [["\\bfetch\\b"], "Fetch"],
        [["\\bconsole\\b"], "Console"],
        [["\\berror\\b|\\bexception\\b|klaid"], "Error"]]
    table.forEach(function (entry) {
        if (anyMatch(text, entry[0]))
            appendUnique(scopes, entry[1])
    })
    function holdsAny(names) { return names.some(function (name) { return scopes.indexOf(name) >= 0 }) }
    if (anyMatch(text, ["\\brequest\\b|\\boutgoing\\b|uzklaus"])
            && !holdsAny(["RequestHeader", "RequestBody", "XHR", "Fetch", "FileUpload"]))
        appendUnique(scopes, "Request")
    if (anyMatch(text, ["\\bresponse\\b|\\bincoming\\b|atsak"])
            && !holdsAny(["ResponseHeader", "ResponseBody", "XHR", "Fetch", "FileDownload"]))
        appendUnique(scopes, "Response")
    var types = requestedTypes || []
    if (types.indexOf("TranslateBeforeUpload") >= 0 && !holdsAny(["RequestBody", "FileUpload"]))
        appendUnique(scopes, "RequestBody")
    if (types.indexOf("TranslateOnReceive") >= 0 && !holdsAny(["ResponseBody", "FileDownload"]))
        appendUnique(scopes, "ResponseBody")
    if (scopes.length === 0 && /(?:https?:\/\/)?(?:[a-z0-9-]+\.)+[a-z]{2,}(?:[\/:\s]|$)/.test(text))
        scopes.push("Navigation")
    return scopes
}

function filteredActions(supported, requested) {
    var names = []
    for (var i = 0; i < supported.length; ++i) {
        if ((requested.length === 0 || requested.indexOf(supported[i]) >= 0))
            appendUnique(names, supported[i])
    }
    return names
}

var catalogOptionOrder = ["reason", "message", "level", "include_context", "cooldown_seconds", "format", "severity",
                          "name", "description", "url", "preserve_query", "mode", "pattern", "replacement",
                          "case_sensitive"]

function actionCatalogDefinition(type) {
    var options = {}
    Logic.actionOptionDefinitions(type).forEach(function (option) { options[option.key] = option })
    var shape = {type: type}
    var fields = {}
    catalogOptionOrder.forEach(function (key) {
        var option = options[key]
        if (!option)
            return
        shape[key] = Logic.clone(option.defaultValue)
        var field = {type: option.type, required: option.required === true, "default": Logic.clone(option.defaultValue)}
        if (option.type === "enum")
            field.values = option.values.slice()
        fields[key] = field
    })
    return {json_shape: shape, fields: fields}
}

function domainFromRequest(request) {
    var match = /\b(?:www\.)?[a-z0-9-]+(?:\.[a-z0-9-]+)+\b/.exec(normalizedRequest(request))
    return match ? match[0].replace(/^www\./, "") : ""
}

function requestedCooldownSeconds(request) {
    var text = normalizedRequest(request)
    if (!/cool\s*down|cool\s*off|cooldown|sekund/.test(text))
        return 0
    var match = /\b(\d+)\s*(?:seconds?|secs?|s\b|sek)/.exec(text)
    return match ? Number(match[1]) : 0
}

function fastDomainResult(context, request) {
    var domain = domainFromRequest(request)
    var types = requestedActionTypes(request)
    var scopes = likelyScopes(request, types)
    if (domain.length === 0 || types.length === 0 || scopes.length !== 1 || scopes[0] !== "Navigation")
        return undefined
    var allowed = context.manager.actionNamesForScope("Navigation")
    var cooldown = requestedCooldownSeconds(request)
    var actions = []
    for (var i = 0; i < types.length; ++i) {
        var type = types[i]
        if (type === "RedirectToUrl" || type === "TranslateBeforeUpload" || type === "TranslateOnReceive"
                || allowed.indexOf(type) < 0)
            return undefined
        var action = Logic.defaultActionForType(type)
        if (type === "Alert" || type === "Log")
            action.message = "Access to " + domain + " detected"
        else if (type === "CreateEvent") {
            action.name = "navigation.domain"
            action.description = "Access to " + domain + " detected"
        } else if (type === "Block")
            action.reason = "Access to " + domain + " blocked"
        if (action.cooldown_seconds !== undefined)
            action.cooldown_seconds = cooldown
        actions.push(action)
    }
    return {
        message: qsTr("Rule draft is ready."),
        rules: [{name: (types.length === 1 ? types[0] : "Actions") + " on " + domain, priority: 100,
                 scope: "Navigation", domain: "*." + domain, url: "*", condition_mode: "all", conditions: [],
                 actions: actions}]
    }
}

function conversationHistory(messages) {
    return messages.slice(Math.max(0, messages.length - 8)).map(function (message) {
        var record = {role: message.role === "user" ? "user" : "assistant", content: message.text}
        if (message.rule_drafts && message.rule_drafts.length > 0)
            record.rule_drafts = Logic.clone(message.rule_drafts)
        return record
    })
}

function capabilityCatalog(context, request) {
    var requested = requestedActionTypes(request)
    var manager = context.manager
    var actions = {}
    filteredActions(manager.actionNames(), requested).forEach(function (name) {
        actions[name] = actionCatalogDefinition(name)
    })
    var candidates = likelyScopes(request, requested)
    if (candidates.length === 0)
        candidates = context.scopeModel
    var scopes = []
    candidates.forEach(function (scope) {
        var properties = []
        Logic.supportedPropertiesForScope(scope).forEach(function (field) {
            var fieldActions = filteredActions(manager.actionNamesForConditionProperties(scope, [field]), requested)
            if (fieldActions.length === 0)
                return
            var entry = {name: field, type: Logic.conditionFieldType(field), actions: fieldActions}
            var values = Logic.conditionFieldValues(field)
            if (values.length > 0)
                entry.values = values.slice()
            properties.push(entry)
        })
        var withoutConditions = filteredActions(manager.actionNamesForScope(scope), requested)
        if (properties.length === 0 && withoutConditions.length === 0)
            return
        scopes.push({name: scope, direction: manager.defaultDirectionForScope(scope),
                     actions_without_conditions: withoutConditions, properties: properties})
    })
    return {
        version: 1,
        operators_by_type: {string: Logic.textConditionOperatorModel.slice(),
                            number: Logic.numberConditionOperatorModel.slice(),
                            boolean: Logic.booleanConditionOperatorModel.slice(),
                            "enum": Logic.enumConditionOperatorModel.slice()},
        actions: actions,
        scopes: scopes
    }
}

function conditionsFromRows(rows, modeText) {
    return Logic.conditionsFromRows(rows, modeText === "any" ? "Any (OR)" : "All (AND)", "page_url")
}

function textOf(value) {
    return value === undefined || value === null ? "" : String(value)
}

function failure(message) {
    return {ok: false, message: message}
}

function ruleFromDraft(context, draft, existingRules) {
    if (!Logic.isPlainObject(draft))
        return failure(qsTr("The model returned an invalid rule draft."))
    var scope = textOf(draft.scope)
    if (context.scopeModel.indexOf(scope) < 0)
        return failure(qsTr("Unsupported scope: %1").arg(scope))

    var rows = []
    var fields = []
    var conditions = Array.isArray(draft.conditions) ? draft.conditions : []
    for (var i = 0; i < conditions.length; ++i) {
        var entry = Logic.isPlainObject(conditions[i]) ? conditions[i] : {}
        var field = textOf(entry.property)
        var operator = textOf(entry.operator)
        var value = textOf(entry.value)
        var type = Logic.conditionFieldType(field)
        if (!Logic.conditionFieldSupportedForScope(scope, field))
            return failure(qsTr("%1 is not supported by %2.").arg(field).arg(scope))
        if (!Logic.conditionOperatorAllowed(field, operator))
            return failure(qsTr("%1 is not valid for %2.").arg(Logic.operatorLabel(operator)).arg(field))
        var takesValue = Logic.conditionValueRequired(operator)
        if (takesValue && value.trim().length === 0)
            return failure(qsTr("%1 needs a condition value.").arg(field))
        var isList = Logic.conditionListValueRequired(operator)
        var items = isList ? Logic.splitConditionValues(value) : [value]
        if (isList && items.length === 0)
            return failure(qsTr("%1 needs at least one comma-separated value.").arg(field))
        if (type === "number" && takesValue && items.some(function (item) { return isNaN(Number(item)) }))
            return failure(qsTr("%1 needs a numeric value.").arg(field))
        if (type === "enum" && Logic.conditionFieldValues(field).indexOf(value) < 0)
            return failure(qsTr("%1 is not valid for %2.").arg(value).arg(field))
        rows.push({field: field, operator: operator, value: value})
        appendUnique(fields, field)
    }

    var allowed = fields.length > 0 ? context.manager.actionNamesForConditionProperties(scope, fields)
                                    : context.manager.actionNamesForScope(scope)
    if (!Array.isArray(draft.actions) || draft.actions.length === 0)
        return failure(qsTr("The generated rule has no actions."))
    var actions = []
    var seen = []
    for (var j = 0; j < draft.actions.length; ++j) {
        var source = Logic.isPlainObject(draft.actions[j]) ? draft.actions[j] : {}
        var actionType = textOf(source.type)
        if (allowed.indexOf(actionType) < 0)
            return failure(qsTr("%1 is not valid for the selected %2 conditions.").arg(actionType).arg(scope))
        if (seen.indexOf(actionType) >= 0)
            return failure(qsTr("The model generated %1 more than once.").arg(actionType))
        seen.push(actionType)
        var definitions = Logic.actionOptionDefinitions(actionType)
        var keys = definitions.map(function (option) { return option.key })
        var members = Object.keys(source)
        for (var m = 0; m < members.length; ++m) {
            if (members[m] !== "type" && keys.indexOf(members[m]) < 0)
                return failure(qsTr("%1 does not support %2.").arg(actionType).arg(members[m]))
        }
        var action = Logic.defaultActionForType(actionType)
        for (var k = 0; k < definitions.length; ++k) {
            var option = definitions[k]
            var given = source[option.key]
            if (given === undefined || given === null) {
                if (option.required)
                    return failure(qsTr("%1 needs %2.").arg(actionType).arg(option.label))
                continue
            }
            if (option.type === "number") {
                var number = Number(given)
                if (typeof given === "boolean" || isNaN(number) || number < 0 || Math.floor(number) !== number)
                    return failure(qsTr("%1 has an invalid %2.").arg(actionType).arg(option.label))
                action[option.key] = number
            } else if (option.type === "boolean") {
                action[option.key] = given === true
            } else {
                var text = textOf(given)
                if (option.required && text.trim().length === 0)
                    return failure(qsTr("%1 needs %2.").arg(actionType).arg(option.label))
                if (option.type === "enum" && option.values.indexOf(text) < 0)
                    return failure(qsTr("%1 has an invalid %2.").arg(actionType).arg(option.label))
                action[option.key] = text
            }
        }
        actions.push(action)
    }

    var domain = textOf(draft.domain).trim()
    if (domain.length === 0)
        domain = "*"
    var url = textOf(draft.url).trim()
    if (url.length === 0)
        url = "*"
    if (domain === "*" && /^\b(?:www\.)?[a-z0-9-]+(?:\.[a-z0-9-]+)+\b$/.test(url)) {
        domain = "*." + url.replace(/^www\./, "")
        url = "*"
    }
    var priority = Number(draft.priority)
    if (typeof draft.priority !== "number" || isNaN(priority) || priority < 1 || priority > 100000)
        priority = 100
    priority = Math.round(priority)
    var name = textOf(draft.name).trim()
    return {
        ok: true,
        rule: {
            id: context.manager.defaultRule(existingRules).id,
            name: name.length > 0 ? name : qsTr("Generated rule"),
            enabled: true,
            priority: priority,
            scope: scope,
            direction: context.manager.defaultDirectionForScope(scope),
            domain: domain,
            url: url,
            actions: actions,
            conditions: conditionsFromRows(rows, draft.condition_mode === undefined ? "all" : textOf(draft.condition_mode)),
            mapping: [],
            event: {},
            transform: {}
        }
    }
}

// {ok, rules, message}: the converted and checked drafts of a reply, and the
// reply text; on a failure {ok: false, message}.
function convertResult(context, result, currentRules) {
    var drafts = result && Array.isArray(result.rules) ? result.rules : []
    var converted = []
    for (var i = 0; i < drafts.length; ++i) {
        var outcome = ruleFromDraft(context, drafts[i], currentRules.concat(converted))
        if (!outcome.ok)
            return failure(qsTr("I could not use that draft: %1").arg(outcome.message))
        converted.push(outcome.rule)
    }
    if (converted.length > 0) {
        var check = context.manager.validateRules(converted)
        if (!check.ok)
            return failure(qsTr("The generated draft failed validation: %1").arg(check.message))
    }
    var message = result && result.message !== undefined && result.message !== null ? String(result.message).trim() : ""
    if (converted.length === 0)
        message = unsupportedRequestMessage()
    else if (message.length === 0)
        message = qsTr("Rule draft is ready.")
    return {ok: true, rules: converted, message: message}
}
