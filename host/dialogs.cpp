#include "dialogs.h"

#include <functional>

#include <gtk/gtk.h>

#include "paths.h"
#include "project_file.h"
#include "state.h"

namespace loomwell {

namespace {

// Make a glob that matches `extension` after a dot in any letter case ("*.[lL][oO]…"),
// so "Shop.LOOMWELL" shows up as well.
std::string any_case_pattern(const std::string& extension) {
  std::string pattern = "*.";
  for (const char c : extension) {
    if (g_ascii_isalpha(c)) pattern += std::string("[") + g_ascii_tolower(c) + g_ascii_toupper(c) + "]";
    else if (c == '*' || c == '?' || c == '[' || c == ']' || c == '\\') pattern += std::string("[") + c + "]";
    else pattern += c;
  }
  return pattern;
}

// Give the chooser one filter named `name` for the extensions.
void add_filter(GtkFileChooser* chooser, const std::string& name, const std::vector<std::string>& extensions) {
  GtkFileFilter* filter = gtk_file_filter_new();  // the chooser takes the floating reference
  gtk_file_filter_set_name(filter, name.c_str());
  for (const std::string& extension : extensions) gtk_file_filter_add_pattern(filter, any_case_pattern(extension).c_str());
  gtk_file_chooser_add_filter(chooser, filter);
}

using Chosen = std::function<void(const char* path)>;  // null when the person cancelled

// Show a native chooser without blocking the main loop; `chosen` runs once it
// is answered. The chooser is freed after its one answer.
void show_chooser(GtkFileChooserNative* chooser, Chosen chosen) {
  g_signal_connect_data(
      chooser, "response",
      G_CALLBACK(+[](GtkNativeDialog* dialog, gint response, gpointer data) {
        g_autofree char* path =
            response == GTK_RESPONSE_ACCEPT ? gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(dialog)) : nullptr;
        (*static_cast<Chosen*>(data))(path);
        g_object_unref(dialog);
      }),
      new Chosen(std::move(chosen)), +[](gpointer data, GClosure*) { delete static_cast<Chosen*>(data); },
      GConnectFlags(0));
  gtk_native_dialog_set_modal(GTK_NATIVE_DIALOG(chooser), TRUE);
  gtk_native_dialog_show(GTK_NATIVE_DIALOG(chooser));
}

// Make a native chooser belonging to the main window.
GtkFileChooserNative* new_chooser(Context& ctx, const char* title, GtkFileChooserAction action) {
  return gtk_file_chooser_native_new(title, ctx.shell.dialog_parent(), action, nullptr, nullptr);
}

using Replace = std::function<void(bool replace)>;

// Ask, modal to `parent` and without blocking the main loop, whether the file at
// `path` may be replaced; `replace` runs once with the answer. Cancel is the default.
void ask_to_replace(GtkWindow* parent, const std::string& path, Replace replace) {
  g_autofree char* name = g_filename_display_basename(path.c_str());
  g_autofree char* folder_path = g_path_get_dirname(path.c_str());
  g_autofree char* folder = g_filename_display_name(folder_path);
  GtkWidget* dialog = gtk_message_dialog_new(
      parent, GtkDialogFlags(GTK_DIALOG_MODAL | GTK_DIALOG_DESTROY_WITH_PARENT), GTK_MESSAGE_QUESTION, GTK_BUTTONS_NONE,
      "A file named “%s” already exists. Do you want to replace it?", name);
  gtk_message_dialog_format_secondary_text(GTK_MESSAGE_DIALOG(dialog),
                                           "The file already exists in “%s”. Replacing it will overwrite its contents.",
                                           folder);
  gtk_window_set_title(GTK_WINDOW(dialog), "Replace File");
  gtk_dialog_add_buttons(GTK_DIALOG(dialog), "_Cancel", GTK_RESPONSE_CANCEL, "_Replace", GTK_RESPONSE_ACCEPT, nullptr);
  gtk_dialog_set_default_response(GTK_DIALOG(dialog), GTK_RESPONSE_CANCEL);
  g_signal_connect_data(
      dialog, "response",
      G_CALLBACK(+[](GtkDialog* question, gint response, gpointer data) {
        (*static_cast<Replace*>(data))(response == GTK_RESPONSE_ACCEPT);
        gtk_widget_destroy(GTK_WIDGET(question));
      }),
      new Replace(std::move(replace)), +[](gpointer data, GClosure*) { delete static_cast<Replace*>(data); },
      GConnectFlags(0));
  gtk_widget_show(dialog);
}

// Ask where to save; the chosen path (with its extension) becomes a chosen file.
void pick_save_file(Context& ctx, const Call& call, Reply reply) {
  const std::string suggested = call.args.at("suggestedName");
  const std::string filter_name = call.args.at("filterName");
  const auto extensions = bare_extensions(call.args.at("extensions").get<std::vector<std::string>>());

  GtkFileChooserNative* chooser = new_chooser(ctx, "Save File", GTK_FILE_CHOOSER_ACTION_SAVE);
  gtk_file_chooser_set_do_overwrite_confirmation(GTK_FILE_CHOOSER(chooser), TRUE);
  if (!suggested.empty()) gtk_file_chooser_set_current_name(GTK_FILE_CHOOSER(chooser), suggested.c_str());
  if (!extensions.empty()) add_filter(GTK_FILE_CHOOSER(chooser), filter_name, extensions);
  show_chooser(chooser, [context = ctx, extensions, reply](const char* chosen) {
    if (!chosen) return reply(Answer::none());
    const std::string path = with_default_extension(chosen, extensions);
    Allowed& allowed = context.state.allowed;
    const Replace settle = [&allowed, path, reply](bool replace) {
      if (!replace) return reply(Answer::none());
      allowed.add_file(path);
      reply(Answer::of(lossy_utf8(path)));
    };
    // The chooser asked about the name as typed; the file the extension leads to
    // may exist too, and replacing it unasked would lose it.
    if (path != chosen && g_file_test(path.c_str(), G_FILE_TEST_EXISTS))
      return ask_to_replace(context.shell.dialog_parent(), path, settle);
    settle(true);
  });
}

// Ask for a project file to open and read it.
void pick_open_file(Context& ctx, const Call&, Reply reply) {
  GtkFileChooserNative* chooser = new_chooser(ctx, "Open File", GTK_FILE_CHOOSER_ACTION_OPEN);
  add_filter(GTK_FILE_CHOOSER(chooser), "Loomwell project", {"loomwell", "cobbleweb"});
  show_chooser(chooser, [context = ctx, reply](const char* chosen) mutable {
    if (!chosen) return reply(Answer::none());
    open_project(context, chosen, reply);
  });
}

// Ask for the folder a website is exported to; it becomes a chosen folder.
void pick_folder(Context& ctx, const Call&, Reply reply) {
  GtkFileChooserNative* chooser =
      new_chooser(ctx, "Choose a folder for your website", GTK_FILE_CHOOSER_ACTION_SELECT_FOLDER);
  Allowed& allowed = ctx.state.allowed;
  show_chooser(chooser, [&allowed, reply](const char* chosen) {
    if (!chosen) return reply(Answer::none());
    if (std::string error = allowed.add_folder(chosen); !error.empty()) return reply(Answer::fail(error));
    reply(Answer::of(lossy_utf8(chosen)));
  });
}

}  // namespace

std::vector<std::string> bare_extensions(const std::vector<std::string>& extensions) {
  std::vector<std::string> bare;
  for (const std::string& extension : extensions) {
    const auto start = extension.find_first_not_of('.');
    bare.push_back(start == std::string::npos ? "" : extension.substr(start));
  }
  return bare;
}

std::string with_default_extension(const std::string& path, const std::vector<std::string>& extensions) {
  const std::string name = last_component(path);
  // A dot at the very start marks a hidden file, not an extension (".profile" has none).
  const bool has_extension = name.find('.', 1) != std::string::npos;
  if (has_extension || extensions.empty() || extensions.front().empty() || name.empty()) return path;
  return path + "." + extensions.front();
}

std::vector<Command> dialog_commands() {
  return {
      waiting("pick_save_file", Caller::Any,
              {{"suggestedName", ArgType::String}, {"filterName", ArgType::String}, {"extensions", ArgType::StringArray}},
              pick_save_file),
      waiting("pick_open_file", Caller::Any, {}, pick_open_file),
      waiting("pick_folder", Caller::Any, {}, pick_folder),
  };
}

}  // namespace loomwell
