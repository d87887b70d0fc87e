// Printing to a PDF file for the WebKit driver (webkit.mjs): a GTK module that MiniBrowser loads
// (--gtk-module), since WebKitWebDriver has no Print Page command and WebKit ignores
// window.print() in a page under automation. It prints the page of the session's own window,
// in the state the scenario left it, through WebKitGTK's own print operation, as a user's
// "Print to File" would.
//
// The driver asks by file: MOTREL_PRINT_REQUEST names a file that the module looks for every
// 50 ms. It holds two lines: GTK's name of the paper (iso_a4, na_letter) and the path of the PDF
// to write. The module removes the request, prints to PATH.part and renames that to PATH when
// done; if printing fails it writes the reason to PATH.error instead.
//
// GLib's, GTK's and WebKitGTK's functions are declared here rather than taken from their -dev
// packages' headers (a hundred packages); they are found in MiniBrowser's own libraries when
// GTK loads the module. Every object is handled through an untyped pointer.
//
// Build: cc -shared -fPIC -o print-to-file.so webkit-print-to-file.c

#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

typedef int gboolean;
typedef unsigned long GType;
typedef void* gpointer;
typedef void (*GCallback)(void);
typedef struct GList {
    gpointer data;
    struct GList* next;
    struct GList* prev;
} GList;
typedef struct {
    unsigned domain;
    int code;
    char* message;
} GError;

extern unsigned g_timeout_add(unsigned interval, gboolean (*function)(gpointer), gpointer data);
extern unsigned long g_signal_connect_data(gpointer instance, const char* signal, GCallback handler,
                                           gpointer data, gpointer destroy, int flags);
extern gboolean g_type_check_instance_is_a(gpointer instance, GType type);
extern void g_object_unref(gpointer object);
extern void g_list_free(GList* list);
extern char* g_filename_to_uri(const char* filename, const char* hostname, gpointer error);
extern void g_free(gpointer memory);
extern const char* g_dgettext(const char* domain, const char* text);

extern GType gtk_container_get_type(void);
extern void gtk_container_forall(gpointer container, void (*callback)(gpointer, gpointer),
                                 gpointer data);
extern GList* gtk_window_list_toplevels(void);
extern gpointer gtk_print_settings_new(void);
extern void gtk_print_settings_set(gpointer settings, const char* key, const char* value);
extern gpointer gtk_paper_size_new(const char* name);
extern void gtk_paper_size_free(gpointer size);
extern gpointer gtk_page_setup_new(void);
extern void gtk_page_setup_set_paper_size_and_default_margins(gpointer setup, gpointer size);

extern GType webkit_web_view_get_type(void);
extern gpointer webkit_print_operation_new(gpointer web_view);
extern void webkit_print_operation_set_print_settings(gpointer operation, gpointer settings);
extern void webkit_print_operation_set_page_setup(gpointer operation, gpointer setup);
extern void webkit_print_operation_print(gpointer operation);

enum { pollMs = 50, lineLength = 4096 };

typedef struct {
    char path[lineLength];
    char partPath[lineLength + 8];
    gboolean failed;
} PrintJob;

static void writeError(const char* path, const char* reason) {
    char errorPath[lineLength + 8];
    snprintf(errorPath, sizeof errorPath, "%s.error", path);
    FILE* file = fopen(errorPath, "w");
    if (!file) return;
    fputs(reason, file);
    fclose(file);
}

static void onFailed(gpointer operation, GError* error, gpointer data) {
    (void)operation;
    PrintJob* job = data;
    job->failed = 1;
    writeError(job->path, error && error->message ? error->message : "printing failed");
}

// WebKit emits "finished" after "failed" too; only a print that did not fail is handed over.
static void onFinished(gpointer operation, gpointer data) {
    PrintJob* job = data;
    if (!job->failed && rename(job->partPath, job->path) != 0) {
        writeError(job->path, "the printed file cannot be renamed");
    }
    free(job);
    g_object_unref(operation);
}

static void findWebView(gpointer widget, gpointer found) {
    gpointer* view = found;
    if (*view) return;
    if (g_type_check_instance_is_a(widget, webkit_web_view_get_type())) {
        *view = widget;
    } else if (g_type_check_instance_is_a(widget, gtk_container_get_type())) {
        gtk_container_forall(widget, findWebView, found);
    }
}

// MiniBrowser under automation has one window with one web view.
static gpointer sessionWebView(void) {
    gpointer view = NULL;
    GList* windows = gtk_window_list_toplevels();
    for (GList* window = windows; window && !view; window = window->next) {
        findWebView(window->data, &view);
    }
    g_list_free(windows);
    return view;
}

// Reads "PAPER\nPATH\n"; false if the request is not whole.
static gboolean readRequest(const char* requestPath, char* paper, char* path) {
    FILE* file = fopen(requestPath, "r");
    if (!file) return 0;
    gboolean whole = fgets(paper, lineLength, file) && fgets(path, lineLength, file);
    fclose(file);
    if (!whole) return 0;
    paper[strcspn(paper, "\n")] = '\0';
    path[strcspn(path, "\n")] = '\0';
    return paper[0] && path[0];
}

static void printPage(gpointer view, const char* paperName, PrintJob* job) {
    // The printer's name is the file backend's, in GTK's own translation of it.
    gpointer settings = gtk_print_settings_new();
    char* uri = g_filename_to_uri(job->partPath, NULL, NULL);
    gtk_print_settings_set(settings, "printer", g_dgettext("gtk30", "Print to File"));
    gtk_print_settings_set(settings, "output-uri", uri);
    gtk_print_settings_set(settings, "output-file-format", "pdf");
    gtk_print_settings_set(settings, "scale", "100");
    g_free(uri);

    // WebKitGTK takes the margins from the page setup, not from the page's @page rule: these
    // are the ones GTK's print dialog offers for the paper.
    gpointer setup = gtk_page_setup_new();
    gpointer paper = gtk_paper_size_new(paperName);
    gtk_page_setup_set_paper_size_and_default_margins(setup, paper);
    gtk_paper_size_free(paper);

    gpointer operation = webkit_print_operation_new(view);
    webkit_print_operation_set_print_settings(operation, settings);
    webkit_print_operation_set_page_setup(operation, setup);
    g_object_unref(settings);
    g_object_unref(setup);
    g_signal_connect_data(operation, "failed", (GCallback)onFailed, job, NULL, 0);
    g_signal_connect_data(operation, "finished", (GCallback)onFinished, job, NULL, 0);
    webkit_print_operation_print(operation);
}

// Polled: true keeps it polling.
static gboolean takeRequest(gpointer requestPath) {
    char paper[lineLength];
    char path[lineLength];
    if (!readRequest(requestPath, paper, path)) return 1;
    unlink(requestPath);
    gpointer view = sessionWebView();
    PrintJob* job = calloc(1, sizeof *job);
    if (!view || !job) {
        writeError(path, view ? "out of memory" : "MiniBrowser shows no web view");
        free(job);
        return 1;
    }
    snprintf(job->path, sizeof job->path, "%s", path);
    snprintf(job->partPath, sizeof job->partPath, "%s.part", path);
    printPage(view, paper, job);
    return 1;
}

void gtk_module_init(int* argc, char*** argv) {
    (void)argc;
    (void)argv;
    const char* requestPath = getenv("MOTREL_PRINT_REQUEST");
    if (requestPath) g_timeout_add(pollMs, takeRequest, strdup(requestPath));
}
