"""The bake driver on a small content tree of its own: it bakes what is missing or
stale and nothing else, takes away what a job no longer makes, and fails loudly."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
BAKE = os.path.join(HERE, "..", "..", "tools", "bake", "bake.py")

PICTURE = '''
import cairo
def bake(ctx):
    s = cairo.ImageSurface(cairo.FORMAT_ARGB32, 4, 4)
    s.write_to_png(ctx.out("Game/gfx/{name}.png"))
'''

EFFECTS = '''
def beep(s):
    return s.tone(440, 0.05)
EFFECTS = [("Game/sfx/beep.ogg", "beep", "", -3)]
'''


class BakeDriver(unittest.TestCase):
    def setUp(self):
        self.root = tempfile.mkdtemp(prefix="avalorn-bake-")
        os.makedirs(os.path.join(self.root, "content", "pictures"))
        os.makedirs(os.path.join(self.root, "content", "sounds"))
        os.makedirs(os.path.join(self.root, "content", "music"))
        self.font = os.path.join(self.root, "font-source.ttf")
        with open(self.font, "wb") as f:
            f.write(b"not really a font")
        self.write("content/fonts.txt", f"Game/gfx/font.ttf <- {self.font}\n")
        self.write("content/pictures/one.py", PICTURE.format(name="one"))
        self.write("content/pictures/two.py", PICTURE.format(name="two"))
        self.write("content/sounds/effects.py", EFFECTS)
        self.write("content/music/tracks.py", "TRACKS = []\n")

    def tearDown(self):
        shutil.rmtree(self.root)

    def write(self, rel, text):
        with open(os.path.join(self.root, rel), "w") as f:
            f.write(text)

    def bake(self):
        r = subprocess.run([sys.executable, BAKE, "--root", self.root, "--jobs", "1"],
                           capture_output=True, text=True)
        return r.returncode, r.stdout + r.stderr

    def ran(self, out):
        return sorted(line.split()[1] for line in out.splitlines()
                      if line.startswith("bake: ") and line.split()[1].count("/") == 1)

    def test_bakes_missing_then_only_what_is_stale(self):
        code, out = self.bake()
        self.assertEqual(code, 0, out)
        self.assertEqual(self.ran(out), ["font/font.ttf", "pic/one", "pic/two", "sfx/beep.ogg",
                                         "sheet/contact"])
        for rel in ("Game/gfx/one.png", "Game/gfx/two.png", "Game/sfx/beep.ogg", "Game/gfx/font.ttf"):
            self.assertTrue(os.path.exists(os.path.join(self.root, rel)), rel)

        code, out = self.bake()
        self.assertEqual((code, self.ran(out)), (0, []), out)
        self.assertIn("everything up to date", out)

        # A changed source rebakes its own job (and the contact sheet that shows it).
        self.write("content/pictures/two.py", PICTURE.format(name="two") + "\n# changed\n")
        code, out = self.bake()
        self.assertEqual(self.ran(out), ["pic/two", "sheet/contact"], out)

        # A baked file that went missing is made again.
        os.remove(os.path.join(self.root, "Game/sfx/beep.ogg"))
        code, out = self.bake()
        self.assertEqual(self.ran(out), ["sfx/beep.ogg"], out)

        # A changed font package file is copied again.
        with open(self.font, "ab") as f:
            f.write(b"!")
        code, out = self.bake()
        self.assertEqual(self.ran(out), ["font/font.ttf"], out)

    def test_a_file_no_longer_made_is_taken_away(self):
        self.assertEqual(self.bake()[0], 0)
        self.write("content/pictures/one.py", PICTURE.format(name="renamed"))
        code, out = self.bake()
        self.assertEqual(code, 0, out)
        self.assertFalse(os.path.exists(os.path.join(self.root, "Game/gfx/one.png")))
        self.assertTrue(os.path.exists(os.path.join(self.root, "Game/gfx/renamed.png")))

    def test_same_sources_give_the_same_bytes(self):
        self.assertEqual(self.bake()[0], 0)
        with open(os.path.join(self.root, "Game/sfx/beep.ogg"), "rb") as f:
            first = f.read()
        os.remove(os.path.join(self.root, "Game/sfx/beep.ogg"))
        self.assertEqual(self.bake()[0], 0)
        with open(os.path.join(self.root, "Game/sfx/beep.ogg"), "rb") as f:
            self.assertEqual(f.read(), first)

    def test_a_failing_job_fails_the_bake_and_is_tried_again(self):
        self.write("content/pictures/two.py", "def bake(ctx):\n    raise RuntimeError('broken')\n")
        code, out = self.bake()
        self.assertNotEqual(code, 0)
        self.assertIn("pic/two FAILED", out)
        self.assertIn("broken", out)
        code, out = self.bake()
        self.assertNotEqual(code, 0)
        self.assertIn("pic/two", self.ran(out) + [l.split()[1] for l in out.splitlines() if "FAILED" in l])


if __name__ == "__main__":
    unittest.main()
