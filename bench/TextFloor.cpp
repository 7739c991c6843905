// The floor of any text app's cold start, for the cold-start benchmark: a process that reads
// one command line, draws one line of text with cairo and Pango in the app's own fonts (a
// private font configuration, as the app has) onto a phone-sized surface, answers one line and
// ends. Its font folder is its only argument.
#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  char line[256];
  if (!std::fgets(line, sizeof line, stdin)) return 1;
  FcConfig* config = FcConfigCreate();
  for (const char* file : {"OpenSans-Regular.ttf", "OpenSans-Bold.ttf", "OpenSans-BoldItalic.ttf",
                           "OpenSans-Italic.ttf"}) {
    const std::string path = std::string(argv[1]) + "/" + file;
    FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(path.c_str()));
  }
  FcConfigSetCurrent(config);
  PangoFontMap* map = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
  pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(map), config);
  PangoContext* context = pango_font_map_create_context(map);

  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 640, 1136);
  cairo_t* cr = cairo_create(surface);
  cairo_set_source_rgb(cr, 0.78, 0.89, 0.96);
  cairo_paint(cr);
  PangoLayout* layout = pango_layout_new(context);
  PangoFontDescription* desc = pango_font_description_from_string("Open Sans 28px");
  pango_layout_set_font_description(layout, desc);
  pango_layout_set_text(layout, "Welkom bij Mivara", -1);
  cairo_set_source_rgb(cr, 0.34, 0.29, 0.27);
  cairo_move_to(cr, 40, 100);
  pango_cairo_show_layout(cr, layout);
  cairo_surface_flush(surface);
  std::printf("{}\n");
  std::fflush(stdout);

  pango_font_description_free(desc);
  g_object_unref(layout);
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
  g_object_unref(context);
  g_object_unref(map);
  FcConfigDestroy(config);
  return 0;
}
