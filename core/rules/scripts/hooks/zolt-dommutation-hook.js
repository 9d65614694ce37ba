// DOM mutation hook: reports the changes of the document tree (scope
// DOMMutation), at most 80 waiting, 10 every 50 ms; no relay, no retry.
if (window.__zoltDomMutationHookInstalled)
  return;
window.__zoltDomMutationHookInstalled = true;

var QUEUE_LIMIT = 80;
var queue = [];
var flushPending = false;

function elementOf(node) {
  if (!node)
    return null;
  return node.nodeType === 1 ? node : node.parentElement || null;
}

function nodeText(node) {
  if (!node)
    return "";
  var text = node.nodeType === 3 || node.nodeType === 4 ? zoltText(node.data) : zoltText(node.textContent);
  return zoltCut(text);
}

function firstWithElement(nodes) {
  for (var index = 0; index < nodes.length; index += 1) {
    if (elementOf(nodes[index]))
      return elementOf(nodes[index]);
  }
  return null;
}

function mutationPayload(record) {
  var selected = record.type === "childList"
                   ? firstWithElement(record.addedNodes) || firstWithElement(record.removedNodes) || elementOf(record.target)
                   : elementOf(record.target);
  var newValue;
  if (record.type === "attributes") {
    try {
      newValue = selected ? zoltText(selected.getAttribute(record.attributeName)) : "";
    } catch (error) {
      newValue = "";
    }
  } else if (record.type === "characterData") {
    newValue = nodeText(record.target);
  } else if (record.addedNodes.length > 0) {
    newValue = nodeText(record.addedNodes[0]);
  } else {
    newValue = nodeText(selected);
  }
  return {page_title: zoltText(document.title), page_url: zoltText(window.location.href), mutation_type: record.type,
          element_tag: zoltTag(selected).toUpperCase(), element_id: selected ? zoltText(selected.id) : "",
          element_class: zoltElementClass(selected), selected_element_path: zoltElementPath(selected, true),
          target_path: zoltElementPath(elementOf(record.target), true), added_nodes_count: record.addedNodes.length,
          removed_nodes_count: record.removedNodes.length,
          attribute_name: record.type === "attributes" ? zoltText(record.attributeName) : "",
          old_value: zoltCut(zoltText(record.oldValue)), new_value: zoltCut(newValue)};
}

function send(payload) {
  zoltHostObject("zoltRuleBridge").then(function (bridge) {
    if (!bridge || typeof bridge.domMutationRuleDecision !== "function")
      return;
    try {
      bridge.domMutationRuleDecision(payload, function () {});
    } catch (error) {
    }
  });
}

function flush() {
  queue.splice(0, 10).forEach(send);
  if (queue.length > 0)
    zoltSetTimeout(flush, 50);
  else
    flushPending = false;
}

function observe(observer) {
  if (!document.documentElement) {
    zoltSetTimeout(function () { observe(observer); }, 25);
    return;
  }
  observer.observe(document.documentElement, {subtree: true, childList: true, attributes: true, characterData: true,
                                               attributeOldValue: true, characterDataOldValue: true});
}

if (typeof window.MutationObserver === "function") {
  observe(new MutationObserver(function (records) {
    records.forEach(function (record) { queue.push(mutationPayload(record)); });
    if (queue.length > QUEUE_LIMIT)
      queue.splice(0, queue.length - QUEUE_LIMIT);
    if (!flushPending) {
      flushPending = true;
      zoltSetTimeout(flush, 20);
    }
  }));
}
