// libvelmo-python.so: the password-manager bridge's host of the Python
// runtime (Debian's libpython3.11), loaded at run time by PythonInterface and
// driven through the C entry points below. "init" makes the bridge namespace
// with "open" (pykeepass.PyKeePass) when pykeepass can be imported; its second
// path, when given, is searched for modules before the others.

#define PY_SSIZE_T_CLEAN
#include <Python.h>

#include <dlfcn.h>

#include <string>

namespace {

PyObject* bridgeNamespace = nullptr;  // the names of the bridge ("open", "pykeepass")
PyObject* pendingArguments = nullptr; // a list, made a tuple by callObject
std::string insertedPath;
std::string lastText;

PyObject* arguments()
{
    if (!pendingArguments)
        pendingArguments = PyList_New(0);
    return pendingArguments;
}

void appendArgument(PyObject* value)
{
    if (value) {
        PyList_Append(arguments(), value);
        Py_DECREF(value);
    }
}

void appendText(const char* text)
{
    appendArgument(text ? PyUnicode_FromString(text) : (Py_INCREF(Py_None), Py_None));
}

// This library is loaded with its own symbols only; the runtime's extension
// modules need the runtime's symbols globally.
void makeRuntimeSymbolsGlobal()
{
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&Py_InitializeEx), &info) && info.dli_fname)
        dlopen(info.dli_fname, RTLD_NOW | RTLD_GLOBAL | RTLD_NOLOAD);
}

void setSearchPath(const char* path)
{
    PyObject* searchPath = PySys_GetObject("path"); // borrowed
    if (!searchPath || !PyList_Check(searchPath))
        return;
    if (!insertedPath.empty()) {
        PyObject* old = PyUnicode_FromString(insertedPath.c_str());
        const Py_ssize_t at = old ? PySequence_Index(searchPath, old) : -1;
        if (at >= 0)
            PySequence_DelItem(searchPath, at);
        PyErr_Clear();
        Py_XDECREF(old);
        insertedPath.clear();
    }
    if (path && *path) {
        PyObject* entry = PyUnicode_FromString(path);
        if (entry && PyList_Insert(searchPath, 0, entry) == 0)
            insertedPath = path;
        Py_XDECREF(entry);
    }
}

const char BridgeDefinitions[] = "try:\n"
                                 "    import pykeepass\n"
                                 "    open = pykeepass.PyKeePass\n"
                                 "except Exception:\n"
                                 "    pass\n";

} // namespace

extern "C" {

__attribute__((visibility("default"))) void init(const char* /*pythonFolder*/, const char* modulePath)
{
    if (!Py_IsInitialized()) {
        makeRuntimeSymbolsGlobal();
        Py_InitializeEx(0);
    }
    setSearchPath(modulePath);
    Py_XDECREF(bridgeNamespace);
    bridgeNamespace = PyDict_New();
    PyDict_SetItemString(bridgeNamespace, "__builtins__", PyEval_GetBuiltins());
    PyObject* result = PyRun_String(BridgeDefinitions, Py_file_input, bridgeNamespace, bridgeNamespace);
    if (!result)
        PyErr_Clear();
    Py_XDECREF(result);
}

__attribute__((visibility("default"))) bool isInitialized()
{
    return Py_IsInitialized() != 0;
}

__attribute__((visibility("default"))) bool objectExist(const char* name)
{
    return Py_IsInitialized() && bridgeNamespace && name && PyDict_GetItemString(bridgeNamespace, name) != nullptr;
}

__attribute__((visibility("default"))) void finalize()
{
    if (!Py_IsInitialized())
        return;
    Py_CLEAR(bridgeNamespace);
    Py_CLEAR(pendingArguments);
    insertedPath.clear();
    Py_FinalizeEx();
}

// A new reference to the attribute of an imported module, or null.
__attribute__((visibility("default"))) PyObject* getModuleAttr(const char* module, const char* attribute)
{
    PyObject* imported = PyImport_ImportModule(module);
    if (!imported)
        return nullptr;
    PyObject* value = PyObject_GetAttrString(imported, attribute);
    Py_DECREF(imported);
    return value;
}

// A new reference to an attribute of an object (or of the bridge namespace
// when the object is null), or null.
__attribute__((visibility("default"))) PyObject* getPyObjectAttr(PyObject* object, const char* attribute)
{
    if (!object) {
        PyObject* value = bridgeNamespace ? PyDict_GetItemString(bridgeNamespace, attribute) : nullptr;
        Py_XINCREF(value);
        return value;
    }
    return PyObject_GetAttrString(object, attribute);
}

// The attribute as UTF-8 text (str()), valid until the next call; empty when missing.
__attribute__((visibility("default"))) const char* getAttrString(PyObject* object, const char* attribute)
{
    lastText.clear();
    PyObject* value = getPyObjectAttr(object, attribute);
    if (value && value != Py_None) {
        if (PyObject* text = PyObject_Str(value)) {
            if (const char* utf8 = PyUnicode_AsUTF8(text))
                lastText = utf8;
            Py_DECREF(text);
        }
    }
    Py_XDECREF(value);
    PyErr_Clear();
    return lastText.c_str();
}

__attribute__((visibility("default"))) void setArgFromLong(long value)
{
    appendArgument(PyLong_FromLong(value));
}

__attribute__((visibility("default"))) void setArgFromString(const char* a)
{
    appendText(a);
}

__attribute__((visibility("default"))) void setArgFromString2(const char* a, const char* b)
{
    appendText(a);
    appendText(b);
}

__attribute__((visibility("default"))) void setArgFromString4(const char* a, const char* b, const char* c,
                                                              const char* d)
{
    setArgFromString2(a, b);
    setArgFromString2(c, d);
}

__attribute__((visibility("default"))) void setArgFromString5(const char* a, const char* b, const char* c,
                                                              const char* d, const char* e)
{
    setArgFromString4(a, b, c, d);
    appendText(e);
}

// Calls the object with the arguments set since the last call; a new
// reference to the result, or null (pyError tells why).
__attribute__((visibility("default"))) PyObject* callObject(PyObject* callable)
{
    PyObject* list = arguments();
    PyObject* tuple = PyList_AsTuple(list);
    Py_CLEAR(pendingArguments);
    if (!tuple || !callable) {
        Py_XDECREF(tuple);
        return nullptr;
    }
    PyObject* result = PyObject_CallObject(callable, tuple);
    Py_DECREF(tuple);
    return result;
}

__attribute__((visibility("default"))) long resultAsLong(PyObject* object)
{
    if (!object)
        return 0;
    const long value = PyLong_AsLong(object);
    if (PyErr_Occurred()) {
        PyErr_Clear();
        return 0;
    }
    return value;
}

// The pending Python error as text (and cleared), or the empty text.
__attribute__((visibility("default"))) const char* pyError()
{
    lastText.clear();
    if (!PyErr_Occurred())
        return lastText.c_str();
    PyObject* type = nullptr;
    PyObject* value = nullptr;
    PyObject* traceback = nullptr;
    PyErr_Fetch(&type, &value, &traceback);
    if (PyObject* text = value ? PyObject_Str(value) : nullptr) {
        if (const char* utf8 = PyUnicode_AsUTF8(text))
            lastText = utf8;
        Py_DECREF(text);
    }
    Py_XDECREF(type);
    Py_XDECREF(value);
    Py_XDECREF(traceback);
    PyErr_Clear();
    return lastText.c_str();
}

} // extern "C"
