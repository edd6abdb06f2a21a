"""Animation controllers of the room-sliding board, its pieces and the in-game interface, in
the engine's controller format. Bools and triggers carry the names the game code sets; the
end events call the methods the game code offers to animations."""

from xml.sax.saxutils import quoteattr


class Controller:
    def __init__(self, comment):
        self.comment = comment
        self.params = []
        self.states = []
        self.transitions = []

    def bool(self, name, default=False):
        self.params.append(f'  <Parameter name="{name}" type="bool" default="{"true" if default else "false"}"/>')
        return self

    def state(self, name, frames, fps, loop=True, default=False, events=(), comment=None):
        """frames: image paths, or (image or None, dict of transform values) pairs."""
        lines = []
        if comment:
            lines.append(f"  <!-- {comment} -->")
        attrs = f'name="{name}"' + (' default="true"' if default else "") + f' fps="{fps}" loop="{"true" if loop else "false"}"'
        lines.append(f"  <State {attrs}>")
        for fr in frames:
            if isinstance(fr, tuple):
                image, values = fr
            else:
                image, values = fr, {}
            a = f' image={quoteattr(image)}' if image else ""
            a += "".join(f' {k}="{v}"' for k, v in values.items())
            lines.append(f"    <Frame{a}/>")
        for frame, call in events:
            lines.append(f'    <Event frame="{frame}" call="{call}"/>')
        lines.append("  </State>")
        self.states.append("\n".join(lines))
        return self

    def on(self, src, dst, bool_name, value=True):
        self.transitions.append(
            f'  <Transition from="{src}" to="{dst}" bool="{bool_name}" value="{"true" if value else "false"}"/>')
        return self

    def text(self):
        return ("<AnimatorController>\n"
                f"  <!-- {self.comment} -->\n" + "\n".join(self.params) + "\n\n" + "\n".join(self.states) + "\n\n" +
                "\n".join(self.transitions) + "\n</AnimatorController>\n")


def seq(stem, n, start=0):
    return [f"{stem}_{k}" for k in range(start, start + n)]


def walker(ctrl, stem, walks, idle_frames, idle_fps):
    ctrl.state("Idle", idle_frames, idle_fps, default=True)
    for name, files in walks:
        ctrl.state(name, files, 8)
    return ctrl


def build(out):
    rows = []

    def put(name, ctrl, slot, note=""):
        out(f"Anim/{name}.xml", ctrl.text())
        rows.append((f"Anim/{name}.xml", slot, "", note))

    P = "Image/pieces"
    # ---- Tisa
    c = Controller("Tisa: walks by the doorway she leaves through; the goal animation ends the stage. "
                   "Every piece clears Clear when it wakes, so every piece controller declares it.")
    for b in ("RightWalk", "UpWalk", "DownWalk", "Clear"):
        c.bool(b)
    c.state("Idle", [f"{P}/tisa/idle_0"] * 3 + [f"{P}/tisa/idle_1"], 4, default=True)
    c.state("RightWalk", seq(f"{P}/tisa/side_walk", 4), 8, comment="drawn facing left; rotation (0,180,0) mirrors it")
    c.state("UpWalk", seq(f"{P}/tisa/up_walk", 4), 8)
    c.state("DownWalk", seq(f"{P}/tisa/down_walk", 4), 8)
    c.state("Clear", [(f, {"scale": s}) for f, s in zip(seq(f"{P}/tisa/clear", 6),
                                                         ("1.0", "1.04", "1.08", "1.12", "1.14", "1.16"))] +
            [(None, {"scale": "1.16", "alpha": "0.85"})], 8, loop=False, events=[("end", "GameClear")])
    c.on("Any", "Clear", "Clear")
    for w in ("RightWalk", "UpWalk", "DownWalk"):
        c.on("Idle", w, w)
        c.on(w, "Idle", w, False)
    put("pieces/tisa", c, "heroine (tis) animator")

    # ---- monsters
    for name, attack_frames, note in (("monster_b", 4, "monster B (enemyB)"), ("monster_f", 3, "monster F (enemyR)"),
                                      ("monster_g", 4, "monster G (enemyG)")):
        c = Controller(f"{note}: walks with Move; the attack ends the stage through GameOver."
                       + (" No rule sets Attack on F; its startle is kept for symmetry." if name == "monster_f" else ""))
        for b in ("Move", "Attack", "Clear"):
            c.bool(b)
        c.state("Idle", [f"{P}/{name}/idle_0"] * 3 + [f"{P}/{name}/idle_1"], 4, default=True)
        c.state("Move", seq(f"{P}/{name}/move", 4), 10)
        frames = seq(f"{P}/{name}/attack", attack_frames)
        frames += [frames[-1]] * 3
        c.state("Attack", frames, 8, loop=False, events=[("end", "GameOver")])
        c.on("Any", "Attack", "Attack")
        c.on("Idle", "Move", "Move")
        c.on("Move", "Idle", "Move", False)
        put(f"pieces/{name}", c, f"{note} animator")

    # ---- fox
    c = Controller("The fox: walks like Tisa; End is the meeting, which calls MovePlayer when it ends.")
    for b in ("RightWalk", "UpWalk", "DownWalk", "End", "Clear"):
        c.bool(b)
    c.state("Idle", seq(f"{P}/fox/idle", 3) + [f"{P}/fox/idle_1"], 4, default=True)
    c.state("RightWalk", seq(f"{P}/fox/side_walk", 4), 8, comment="drawn facing left; rotation (0,180,0) mirrors it")
    c.state("UpWalk", seq(f"{P}/fox/up_walk", 4), 8)
    c.state("DownWalk", seq(f"{P}/fox/down_walk", 4), 8)
    c.state("End", seq(f"{P}/fox/end", 6) + [f"{P}/fox/end_5"], 6, loop=False, events=[("end", "MovePlayer")])
    c.on("Any", "End", "End")
    for w in ("RightWalk", "UpWalk", "DownWalk"):
        c.on("Idle", w, w)
        c.on(w, "Idle", w, False)
    put("pieces/fox", c, "fox animator")

    # ---- talisman
    c = Controller("The talisman: an idle shimmer.")
    c.bool("Clear")
    c.state("Idle", seq(f"{P}/bujeok/idle", 4), 6, default=True)
    put("pieces/bujeok", c, "talisman (charm) animator")

    B = "Image/board"
    # ---- portal
    c = Controller("A portal: both portals of a pair play Warp; each calls WarpEnd when its warp ends, "
                   "which clears Warp and returns it to Idle.")
    c.bool("Warp")
    c.bool("Clear")
    c.state("Idle", seq(f"{B}/portal_idle", 4), 8, default=True)
    c.state("Warp", seq(f"{B}/portal_warp", 6), 12, loop=False, events=[("end", "WarpEnd")])
    c.on("Idle", "Warp", "Warp")
    c.on("Warp", "Idle", "Warp", False)
    put("board/portal", c, "portal (potal) animator")

    # ---- lock wall
    c = Controller("The goal's lock wall: unlock tears the seal; ClearLock reopens the doorway and hides the wall.")
    c.bool("unlock")
    c.state("Locked", [f"{B}/lock_wall"], 1, default=True)
    c.state("Unlock", [f"{B}/lock_wall", f"{B}/lock_wall_1", f"{B}/lock_wall_1", f"{B}/lock_wall_2",
                       f"{B}/lock_wall_2", f"{B}/lock_wall_3", f"{B}/lock_wall_4"], 8, loop=False,
            events=[("end", "ClearLock")])
    c.on("Locked", "Unlock", "unlock")
    put("board/lock_wall", c, "lockWall animator")

    # ---- clouds
    for k in (0, 1):
        c = Controller(f"Cloud {k}: drifts while its room slides or wobbles.")
        c.bool("isMoving")
        c.state("Idle", [f"{B}/cloud_{k}"], 1, default=True)
        c.state("Moving", seq(f"{B}/cloud_{k}_move", 3, 1) + [f"{B}/cloud_{k}"], 10)
        c.on("Idle", "Moving", "isMoving")
        c.on("Moving", "Idle", "isMoving", False)
        put(f"board/cloud_{k}", c, f"SpriteDataBase.CloudWallAnimatorControllers[{k}]")

    c = Controller("The goal's light breathes.")
    c.state("Idle", [f"{B}/goal", f"{B}/goal_1", f"{B}/goal_2", f"{B}/goal_1"], 4, default=True)
    put("board/goal", c, "goal marker animator", "decorative; no code drives it")

    U = "Image/ui"
    c = Controller("A display star: doExplode bursts it and leaves the empty slot.")
    c.bool("doExplode")
    c.state("Idle", [f"{U}/star"], 1, default=True)
    c.state("Explode", [(f, {"scale": s}) for f, s in zip(seq(f"{U}/star_explode", 6),
                                                           ("1.1", "1.25", "1.1", "1.0", "1.0", "1.0"))],
            12, loop=False)
    c.on("Idle", "Explode", "doExplode")
    put("ui/star", c, "IngameUI.star3 and star2 animator")

    c = Controller("The little Tisa on the speed button. Move sends her off the button for good.")
    for b in ("RightWalk", "RightRun", "Move"):
        c.bool(b)
    c.state("Idle", [f"{U}/runner/idle_0"] * 3 + [f"{U}/runner/idle_1"], 4, default=True)
    c.state("Walk", seq(f"{U}/runner/walk", 4), 8)
    c.state("Run", seq(f"{U}/runner/run", 4), 10)
    c.state("Leave", [(f, {"x": x, "alpha": a}) for f, x, a in
                      zip(seq(f"{U}/runner/leave", 4), ("0", "24", "56", "96"), ("1", "1", "0.7", "0.3"))] +
            [(f"{U}/runner/leave_3", {"x": "140", "alpha": "0"})], 10, loop=False)
    for src in ("Idle", "Walk", "Run"):
        c.on(src, "Leave", "Move")
    c.on("Idle", "Run", "RightRun")
    c.on("Walk", "Run", "RightRun")
    c.on("Run", "Walk", "RightRun", False)
    c.on("Idle", "Walk", "RightWalk")
    c.on("Walk", "Idle", "RightWalk", False)
    put("ui/speed_runner", c, "IngameUI.tisaAim animator")

    c = Controller("C1S1 hint: press the heroine's room and drag it one cell.")
    c.state("Hint", seq(f"{U}/tutorial/slide", 4) + [f"{U}/tutorial/slide_3", f"{U}/tutorial/slide_0"], 4,
            default=True)
    put("ui/tutorial_slide", c, "IngameData.tutorialObj hint animator")
    c = Controller("C2S1 hint: press the little wall's room twice quickly.")
    c.state("Hint", seq(f"{U}/tutorial/double", 4) + [f"{U}/tutorial/double_0"] * 3, 6, default=True)
    put("ui/tutorial_double", c, "IngameData.tutorialObj2 hint animator")
    return rows
