#!/usr/bin/env python3
"""tools/check-globals on small source trees: a sheet, a kit file or a
star file that reads the answers, the sky or sheet pixels from a global is
caught; the dialogue writing the answers, the shell deriving the chart and
saving its sheets, the console on the window's canvas, members and longer
names, comments and texts pass."""
import subprocess
import sys
import tempfile
from pathlib import Path

CHECK = Path(sys.argv[1])

CASES = [
    # (file, code, caught)
    ("sheets/base_sheet.cpp", "int f() { return Chart.colored; }", True),
    ("kit/kit.cpp", "auto a = Answers.latitude;", True),
    ("stars/star_symbols.cpp", "double r = Sky.DiscRadius;", True),
    ("graphics/primitives.cpp", "void g(const ChartSettings& c = Chart);", True),
    ("shell/sheet_setup.cpp", "double r = Sky.DiscRadius;", True),
    ("dialogue/question_sequence.cpp", "void h() { Chart.latitude = 1; Answers.day = \"1\"; }", False),
    ("shell/sheet_setup.cpp", "auto c = DeriveChart(Chart, Answers, frame);", False),
    ("sheets/cover_sheet.cpp", "int k(const StarChart& chart) { return chart.settings.colored; }", False),
    ("sheets/cover_sheet.cpp", "int m(const Pair& p, const Pair* q) { return p.Chart + q->Chart + ns::Chart; }", False),
    ("sheets/cover_sheet.cpp", "// Chart.colored and Sky.DiscRadius were globals once", False),
    ("sheets/cover_sheet.cpp", "const char* t = \"Chart.colored\";", False),
    ("chart/chart_settings.cpp", "ChartSettings Chart;", False),
    ("sheets/base_sheet.cpp", "int w() { return Surfaces.SheetMaxX; }", True),
    ("shell/saved_files.cpp", "void s() { WriteBmpFile(Surfaces.grGrafikBMP, name); }", True),
    ("kit/kit.cpp", "const PackedSheet* b = Sheets.base.get();", True),
    ("kit/kit.cpp", "auto c = LastSet.cover;", True),
    ("sheets/cover_sheet.cpp", "void d() { CanvasSetPixel(WindowCanvas, 0, 0, 0); }", True),
    ("stars/star_symbols.cpp", "Canvas& c = WindowCanvas;", True),
    ("shell/saved_files.cpp", "void w() { WriteBmpFile(Sheets.canvas.image, name); LastSet = {}; }", False),
    ("graphics/primitives.cpp", "Canvas& canvas = WindowCanvas;", False),
    ("kit/kit.cpp", "KitSheets k{sheets.base, sheets.pointer, sheets.cover};", False),
]

failures = 0
for file, code, caught in CASES:
    with tempfile.TemporaryDirectory() as root:
        path = Path(root) / "src" / file
        path.parent.mkdir(parents=True)
        path.write_text(code + "\n")
        result = subprocess.run([sys.executable, str(CHECK), root], capture_output=True, text=True)
        if (result.returncode != 0) != caught:
            failures += 1
            print(f"{file}: {code!r}: {'not caught' if caught else 'caught'}: {result.stdout.strip()}")
sys.exit(1 if failures else 0)
