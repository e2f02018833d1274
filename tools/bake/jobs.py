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
            "voice": ["audio.py", "voices.py"]}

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
            if isinstance(self.params, tuple):
                path, job = self.params
                load_module(ctx.src(path)).bake(ctx, job)
            else:
                load_module(ctx.src(self.params)).bake(ctx)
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
            speaker, lines, recipe, source = self.params
            voices.bake_lines(ctx, speaker, lines, voices.thawed(recipe), source=source)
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


def declared_sources(path, name="SOURCES"):
    """The data files a picture module reads besides its own code: its top-level
    `SOURCES = [...]` list of paths relative to the root, read without running it.
    Other lists a module declares (`JOBS`, `PREVIEW_SOURCES`) are read the same way."""
    tree = ast.parse(open(path).read(), path)
    for node in tree.body:
        if isinstance(node, ast.Assign) and any(getattr(t, "id", "") == name for t in node.targets):
            return list(ast.literal_eval(node.value))
    return []


def split_jobs(root, name, path, sources):
    """A picture module that declares `JOBS` bakes one job per entry, so that both cores
    share it (`bake(ctx, entry)`), and then `bake(ctx, "previews")`, which runs after
    them and so may read what they wrote; it also reads its `PREVIEW_SOURCES`."""
    split = [Job(name + "/" + entry, "pic", sources, params=(rel(root, path), entry), weight=3)
             for entry in declared_sources(path, "JOBS")]
    stamps = ["Game/.baked/" + j.name.replace("/", "_") + ".json" for j in split]
    previews = Job(name + "/previews", "pic",
                   sources + declared_sources(path, "PREVIEW_SOURCES") + stamps,
                   params=(rel(root, path), "previews"), after=[j.name for j in split])
    return split, previews


VOICE_BATCH = 10


def voice_jobs(speaker, lines, recipe, source):
    """Jobs speaking `lines` ((line number, text, voice file), in source order) in batches
    of VOICE_BATCH, each named after its first voice file."""
    out = []
    for i in range(0, len(lines), VOICE_BATCH):
        batch = tuple(lines[i:i + VOICE_BATCH])
        name = "voice/" + os.path.splitext(os.path.basename(batch[0][2]))[0]
        out.append(Job(name, "voice", [], params=(speaker, batch, recipe, source),
                       weight=len(batch)))
    return out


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
    pic_previews = []
    for p in sorted(glob.glob(os.path.join(pic_dir, "[!_]*.py"))):
        name = "pic/" + os.path.splitext(os.path.basename(p))[0]
        sources = [rel(root, p)] + shared + declared_sources(p)
        if declared_sources(p, "JOBS"):
            split, previews = split_jobs(root, name, p, sources)
            pic_jobs += split
            pic_previews.append(previews)
            continue
        pic_jobs.append(Job(name, "pic", sources, params=rel(root, p), weight=3))
    jobs += pic_jobs + pic_previews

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

    # Voices: the speeches of the dialog source in batches of one speaker's lines (the
    # synthesizer starts once per batch). A job's params hold its lines, texts and its
    # speaker's recipe, so an edited line or a retuned voice re-bakes only the batches it
    # changes (the source file itself is not a source: any edit would re-bake every line).
    # A speaker without a recipe still gets jobs, which fail naming the line. Names compare
    # as the dialog converter compares speakers: trimmed, any case.
    import voices
    speeches = voices.read_source(root)
    recipes = {}
    if speeches:
        recipes = {name.strip().upper(): r for name, r in voices.load_recipes(root).items()}
    by_speaker = {}
    for number, speaker, text in speeches:
        out = voices.OUT_DIR + "/" + voices.voice_name(number)
        by_speaker.setdefault(speaker.upper(), (speaker, []))[1].append((number, text, out))
    for key, (speaker, lines) in by_speaker.items():
        recipe = voices.frozen(recipes.get(key))
        jobs += voice_jobs(speaker, lines, recipe, voices.SOURCE)

    # The cutscenes' voice-overs: the narration lines of each story, spoken by the narrator.
    narration = voices.story_lines(root)
    narrator = voices.frozen(voices.load_recipes(root).get(voices.NARRATOR)) if narration else None
    by_source = {}
    for source, number, text, out in narration:
        by_source.setdefault(source, []).append((number, text, out))
    for source, lines in by_source.items():
        jobs += voice_jobs(voices.NARRATOR, lines, narrator, source)

    # The contact sheet: every baked picture on one page; it follows the picture jobs.
    stamps = ["Game/.baked/" + j.name.replace("/", "_") + ".json" for j in pic_jobs]
    jobs.append(Job("sheet/contact", "sheet", stamps, params="Game/.baked/ContactSheet.png",
                    after=[j.name for j in pic_jobs]))
    return jobs
