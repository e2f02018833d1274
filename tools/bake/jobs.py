"""The bake jobs: which sources make which files of Game/."""

import ast
import glob
import importlib.util
import os
import shutil


class Context:
    """What a job writes through: paths under the root, and the list of files made."""

    def __init__(self, root):
        self.root = root
        self.outputs = set()

    def out(self, rel):
        """Absolute path for a file of Game/ (rel is relative to the root); makes its folder."""
        p = os.path.join(self.root, rel)
        os.makedirs(os.path.dirname(p), exist_ok=True)
        self.outputs.add(rel)
        return p

    def src(self, rel):
        return os.path.join(self.root, rel)


class Job:
    # The bake library modules each kind of job runs.
    LIBS = {"font": [], "pic": [], "sfx": ["audio.py", "synth.py"],
            "music": ["audio.py", "midi.py", "music.py"], "sheet": ["contact.py"],
            "voice": ["audio.py", "voices.py"], "narration": ["audio.py", "voices.py"]}

    def __init__(self, name, kind, sources, params=None, weight=1, after=(), always=False):
        self.name = name
        self.libs = self.LIBS[kind]
        self.kind = kind
        self.sources = list(sources)
        self.params = params
        self.weight = weight
        self.after = list(after)
        self.always = always

    def run(self, ctx):
        if self.kind == "font":
            src, dst = self.params
            shutil.copyfile(src, ctx.out(dst))
        elif self.kind == "pic":
            mod = load_module(ctx.src(self.params))
            mod.bake(ctx)
        elif self.kind == "sfx":
            import audio
            audio.bake_effect(ctx, *self.params)
        elif self.kind == "music":
            import music
            music.bake_track(ctx, self.params)
        elif self.kind == "sheet":
            import contact
            contact.bake(ctx, self.params)
        elif self.kind == "voice":
            import voices
            number, speaker, text, out, recipe = self.params
            voices.bake_line(ctx, number, speaker, text, out, voices.thawed(recipe))
        elif self.kind == "narration":
            import voices
            source, number, text, out, recipe = self.params
            voices.bake_line(ctx, number, voices.NARRATOR, text, out, voices.thawed(recipe),
                             source=source)
        else:
            raise ValueError("unknown job kind " + self.kind)


def load_module(path):
    name = "content_" + os.path.splitext(os.path.basename(path))[0]
    module_spec = importlib.util.spec_from_file_location(name, path)
    mod = importlib.util.module_from_spec(module_spec)
    module_spec.loader.exec_module(mod)
    return mod


def rel(root, path):
    return os.path.relpath(path, root)


def declared_sources(path):
    """The data files a picture module reads besides its own code: its top-level
    `SOURCES = [...]` list of paths relative to the root, read without running it."""
    tree = ast.parse(open(path).read(), path)
    for node in tree.body:
        if isinstance(node, ast.Assign) and any(getattr(t, "id", "") == "SOURCES" for t in node.targets):
            return list(ast.literal_eval(node.value))
    return []


def all_jobs(root):
    jobs = []

    # Fonts: copied from Debian font packages, as content/fonts.txt names them.
    fonts_txt = os.path.join(root, "content", "fonts.txt")
    with open(fonts_txt) as f:
        for line in f:
            line = line.split("#", 1)[0].strip()
            if not line:
                continue
            dst, src = [p.strip() for p in line.split("<-")]
            jobs.append(Job("font/" + os.path.basename(dst), "font", ["content/fonts.txt", src],
                            params=(src, dst)))

    # Pictures: every content/pictures/*.py module draws a group of pictures; the
    # modules starting with "_" are shared drawing code that every group depends on.
    pic_dir = os.path.join(root, "content", "pictures")
    shared = sorted(rel(root, p) for p in glob.glob(os.path.join(pic_dir, "_*.py")))
    pic_jobs = []
    for p in sorted(glob.glob(os.path.join(pic_dir, "[!_]*.py"))):
        name = "pic/" + os.path.splitext(os.path.basename(p))[0]
        sources = [rel(root, p)] + shared + declared_sources(p)
        pic_jobs.append(Job(name, "pic", sources, params=rel(root, p), weight=3))
    jobs += pic_jobs

    # Sound effects: one job per file, from the recipes.
    fx = load_module(os.path.join(root, "content", "sounds", "effects.py"))
    for out, func, post, peak in fx.EFFECTS:
        jobs.append(Job("sfx/" + os.path.basename(out), "sfx", ["content/sounds/effects.py"],
                        params=(out, func, post, peak), weight=1))

    # Music: one job per track of the compositions.
    tracks = load_module(os.path.join(root, "content", "music", "tracks.py"))
    for t in tracks.TRACKS:
        jobs.append(Job("music/" + t["name"], "music", ["content/music/tracks.py"],
                        params=t, weight=10))

    # Voices: one job per speech of the dialog source. A job's params hold its line, text
    # and its speaker's recipe, so an edited line or a retuned voice re-bakes only the
    # lines it changes (the source file itself is not a source: any edit would re-bake
    # every line). A speaker without a recipe still gets a job, which fails naming the
    # line. Names compare as the dialog converter compares speakers: trimmed, any case.
    import voices
    speeches = voices.read_source(root)
    recipes = {}
    if speeches:
        recipes = {name.strip().upper(): r for name, r in voices.load_recipes(root).items()}
    for number, speaker, text in speeches:
        recipe = recipes.get(speaker.upper())
        out = voices.OUT_DIR + "/" + voices.voice_name(number)
        jobs.append(Job("voice/" + os.path.splitext(voices.voice_name(number))[0], "voice", [],
                        params=(number, speaker, text, out, voices.frozen(recipe)), weight=1))

    # The cutscenes' voice-overs: one job per narration line, its text and the narrator's
    # recipe in its params, as for the dialog voices.
    narration = voices.story_lines(root)
    narrator = voices.load_recipes(root).get(voices.NARRATOR) if narration else None
    for source, number, text, out in narration:
        name = os.path.splitext(os.path.basename(out))[0]
        jobs.append(Job("voice/" + name, "narration", [],
                        params=(source, number, text, out, voices.frozen(narrator)), weight=1))

    # The contact sheet: every baked picture on one page; it follows the picture jobs.
    stamps = ["Game/.baked/" + j.name.replace("/", "_") + ".json" for j in pic_jobs]
    jobs.append(Job("sheet/contact", "sheet", stamps, params="Game/.baked/ContactSheet.png",
                    after=[j.name for j in pic_jobs]))
    return jobs
